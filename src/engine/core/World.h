#pragma once

#include "engine/core/Component.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/Service.h"

#include <exception>

namespace engine {

/// Holds the object tree and takes its components through their lives. The engine's own; the game has no use for it.
class World final : public Service {
public:
    using Batch = std::vector<Ref<Component>>;

    // Building

    /// Runs `build` with creation held back. Inside another build, what it adds joins that one.
    void Build(const std::function<void()>& build);
    /// Runs `build` for a scene that is still loading, and adds its components to `batch` for `Awaken`.
    void BuildForScene(int scene, Batch& batch, const std::function<void()>& build);
    /// Creates, then enables.
    static void Awaken(Batch batch);
    /// Destroys the roots of every other scene, except those that outlive theirs.
    void SwitchToScene(int scene);
    int SceneOfNewObjects() const { return m_LoadingScene != 0 ? m_LoadingScene : m_Scene; }

    // For objects and components

    std::vector<Object*>& Roots() { return m_Roots; }
    void Admit(Component& component);
    void Enlist(Component& component);
    /// Keeps the memory until the frame ends.
    void Bury(std::unique_ptr<Referable> dead) { m_Graveyard.push_back(std::move(dead)); }
    static void ReportFault(const Component& component, const std::exception& error);

    // For the engine

    void RunFrame();
    void Pause(bool paused);
    void DestroyAll();

private:
    struct PhaseList {
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    static bool UpdatesBefore(const Component* a, const Component* b);
    static void Sort(Batch& batch, ExecutionOrder::Stage stage);
    void StartWaiting();
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    void Sweep();

    std::vector<Object*> m_Roots;
    Batch* m_Building = nullptr;
    Batch m_WaitingToStart;
    Batch m_Starting;
    std::array<PhaseList, Component::PHASE_COUNT> m_Phases;
    std::vector<std::unique_ptr<Referable>> m_Graveyard;
    std::uint64_t m_NextSerial = 0;
    int m_Scene = 0;
    int m_LoadingScene = 0;
};

} // namespace engine
