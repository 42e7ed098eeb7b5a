/*
 * Runs a scene's steps in portions, one for each `Advance`, and then switches to it. `LoadAsync`
 * only resets the state that `Advance` works on, and `Load` calls `Advance` until its own load is
 * done. The built components gather in `m_Built` until the switch.
 */
#include "engine/core/Scenes.h"

#include "engine/core/World.h"

#include <stdexcept>

namespace engine {

void Scenes::Register(const std::string& name, std::vector<Step> steps) {
    Get<Scenes>().m_Scenes[name] = std::move(steps);
}

void Scenes::Load(const std::string& name) {
    for (const auto load = LoadAsync(name); !load->done;)
        Get<Scenes>().Advance();
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name) {
    auto& scenes = Get<Scenes>();
    if (!scenes.m_Scenes.contains(name))
        throw std::invalid_argument("there is no scene \"" + name + "\"");
    scenes.m_Loading = name;
    scenes.m_Built.clear();
    scenes.m_NextStep = 0;
    ++scenes.m_LoadCount;
    return scenes.m_Load = std::make_shared<SceneLoad>();
}

void Scenes::Advance() {
    constexpr float BUILT = 0.9f;
    constexpr size_t FRAMES_OF_BUILDING = 4;
    if (!m_Load)
        return;
    auto& world = Get<World>();
    const std::vector<Step>& steps = m_Scenes.at(m_Loading);
    if (m_NextStep < steps.size()) {
        // A quarter of the steps, rounded up so that it is never 0: 10 steps run as 3, 3, 3, 1,
        // and the fifth call switches.
        const size_t end =
            std::min(m_NextStep + (steps.size() + FRAMES_OF_BUILDING - 1) / FRAMES_OF_BUILDING, steps.size());
        while (m_NextStep < end)
            world.BuildForScene(m_LoadCount, m_Built, steps[m_NextStep++]);
        m_Load->progress = BUILT * static_cast<float>(m_NextStep) / static_cast<float>(steps.size());
        return;
    }
    *std::exchange(m_Load, nullptr) = {.progress = 1, .done = true};
    m_Current = m_Loading;
    world.SwitchToScene(m_LoadCount);
    // Both `m_Load` and `m_Built` are emptied before the callbacks run, so an `OnCreate` may begin
    // another load.
    World::Awaken(std::exchange(m_Built, {}));
}

} // namespace engine
