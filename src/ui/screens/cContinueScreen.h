#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

/// The page after a crash or a failed jump. Each time it opens it shows the ways on that the run still has.
class cContinueScreen final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Object> m_PopupPay;
    engine::Ref<engine::Object> m_PopupPayOrVideo;
    engine::Ref<engine::Object> m_PopupMountainIntroTutorial;
    engine::Ref<engine::Object> m_ExitButtton;
    engine::Ref<engine::Object> m_RetryButtton;
    /// A word on how the score compares with the best; may be left out.
    engine::Ref<engine::Text> m_RallyText;
    /// These turn grey when the player cannot pay.
    std::vector<engine::Ref<engine::CanvasGroup>> m_GemButtons;

private:
    void OnEnable() override;

    /// The tutorial has a tip in its place.
    void ShowRallyText(bool tutorial) const;
    void ShowWhetherAffordable() const;
};
