#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "ui/cPage.h"

#include <optional>
#include <vector>

/// Makes a page wait for a touch, and then goes on as that page calls for. A page that stopped time lets it run again
/// when it is hidden.
class cTapToPlay final : public engine::Component {
public:
    enum class eContinueTrigger {
        /// A touch that ends on free space.
        TAP_TO_PLAY,
        /// A finger is down.
        TOUCH,
        TAP,
        SWIPE,
        /// None: what the page waits for closes it.
        NONE,
    };

    /// Whether a screen point is free space: on none of the page's buttons, and clear of the top and bottom edges.
    bool TappedToPlay(engine::Vec2 inputPos);
    /// Whether the trigger happened this frame. Each call counts a frame off the input delay.
    bool InputTriggered();
    /// Enter or space, on a card that has no button for them: it goes on as the trigger would, once it may.
    void TakeKey();

    // Set in the scene.
    cPage::ePage m_Page = cPage::ePage::NOT_SET;
    eContinueTrigger m_Trigger = eContinueTrigger::TAP_TO_PLAY;
    /// Unscaled seconds before input counts.
    float m_fInputDelayTime = 0;
    bool m_bPauseOnEnable = false;
    bool m_bHideInGameScreenOnEnable = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool CanContinue() const;
    void Continue() const;
    void ResumeRide() const;
    bool CollectButtons();

    std::optional<std::vector<engine::Ref<engine::RectTransform>>> m_Buttons;
    float m_fDelayTimer = 0;
};
