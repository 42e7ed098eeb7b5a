#pragma once

#include "engine/core/Component.h"
#include "engine/core/Service.h"

#include <map>
#include <string>

namespace engine {

/// How far the loading of a scene has come.
struct SceneLoad {
    /// Up to 0.9 while the scene is built, 1 once it has taken over.
    float progress = 0;
    bool done = false;
};

/// Scenes by name. A scene is a list of steps that build its objects; a later step can find and wire what an earlier
/// one built. When the last has run, the old scene is destroyed and the new components are created together.
/// An exception from a step is not a fault but the end of the application: its assets are broken.
class Scenes final : public Service {
public:
    using Step = std::function<void()>;

    static void Register(const std::string& name, std::vector<Step> steps);
    /// Builds and switches at once.
    static void Load(const std::string& name);
    /// Spreads the steps over a few frames while the old scene plays on.
    static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);
    static const std::string& Current() { return Get<Scenes>().m_Current; }

private:
    friend class Engine;

    /// Runs the next steps of the load in progress, or switches when there is none left.
    void Advance();

    std::map<std::string, std::vector<Step>> m_Scenes;
    std::string m_Current;
    std::string m_Loading;
    std::shared_ptr<SceneLoad> m_Load;
    std::vector<Ref<Component>> m_Built;
    size_t m_NextStep = 0;
    int m_LoadCount = 0;
};

} // namespace engine
