#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {
class Image;
class Slider;
struct SceneLoad;
} // namespace engine

/// Fills a progress bar while the main scene loads, and has the shaders compiled on the way. Once it shows, it makes
/// the letters that the pages write and then their icons, a few in each frame.
class cLoadingScreen final : public engine::Component {
public:
    enum class eState { INIT, SHADERS, MAIN_SCENE, DONE };

    /// Shows or hides every child of its object.
    void SetLoadingScreenVisible(bool visible);

    // Set in the scene.
    /// Stretched a little on tall screens.
    engine::Ref<engine::Image> m_LoadingImg;
    engine::Ref<engine::Slider> m_ProgressBar;
    /// Seconds before the load starts.
    float m_DelayLoadingTime = 0.5f;
    /// Frames before anything is shown.
    int m_BlankingCounter = 3;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void WaitBeforeLoading();
    void PreparePictures();
    void PrepareLetters();
    void PrepareIcons();
    void FollowLoad();

    float m_fTimer = 0;
    size_t m_PreparedLetters = 0;
    size_t m_PreparedIcons = 0;
    eState m_State = eState::INIT;
    std::shared_ptr<const engine::SceneLoad> m_LoadingProgress;
};
