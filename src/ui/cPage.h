#pragma once

#include "engine/animation/ClipPlayer.h"
#include "ui/cButton.h"
#include "ui/cSlider.h"

#include <map>
#include <vector>

class cGameManager;
class cTextUpdater;
class cUIManager;

namespace engine {
class Animator;
class CanvasGroup;
class RectTransform;
} // namespace engine

/// A screen, pop-up, tutorial card or display. Its object's first child is the content, inactive while the page is
/// hidden. The animator beside it plays "TransitionIn" and "TransitionOut"; the controls answer only in between.
/// A page without an animator shows and hides at once, and never unlocks its buttons.
class cPage final : public engine::Component {
public:
    enum class ePage {
        VQ_MESSAGE_SCREEN = 1,
        FREE_GIFT_SCREEN = 2,
        RATE_ME_SCREEN = 3,
        ALLOW_NOTIFICATIONS_SCREEN = 4,
        CHARACTER_SELECT = 6,
        TITLE_SCREEN = 7,
        GAME_TEXT = 8,
        LOCKER_SCREEN = 9,
        SETTINGS_SCREEN = 10,
        CREDITS_SCREEN = 11,
        SHARE_CHARACTER_UNLOCK = 12,
        QUALITY_SCREEN = 13,
        VIDEO_LOADING = 14,
        FREE_GEMS_SCREEN = 15,
        SUPER_JUMP = 17,
        FLASH_TRANSITION = 19,
        GAME_STAGE_RESULT = 20,
        GAME_RESULT = 21,
        BOARD_STORE_SCREEN = 22,
        PREMIUM_CHARACTER_SCREEN = 23,
        CONTINUE_SCREEN = 24,
        PREMIUM_CHARACTER_OFFER = 25,
        GAME_CONTINUE_COUNTDOWN = 27,
        TUTORIAL_MOUNTAIN_INTRO = 28,
        TUTORIAL_MOUNTAIN_PREMIUM = 29,
        TUTORIAL_MOUNTAIN_GATE = 30,
        TUTORIAL_JUMP_RAMP = 32,
        TUTORIAL_JUMP_TRICK = 33,
        TUTORIAL_JUMP_LAND = 34,
        TUTORIAL_MOUNTAIN_POINTS = 35,
        TUTORIAL_MOUNTAIN_PLAYER_UNLOCK = 36,
        TUTORIAL_TITLESCREEN_PREMIUM = 38,
        TUTORIAL_PREMIUM_CHARACTERS_INFO = 39,
        TUTORIAL_TITLESCREEN_BOARDSTORE = 40,
        PRIVACY_SCREEN = 42,
        NOT_SET = 43,
    };

    static constexpr const char* m_TransitionInTrigger = "TransitionIn";
    static constexpr const char* m_TransitionOutTrigger = "TransitionOut";

    /// Nothing happens to a page that is shown or appearing already.
    void Show();
    /// Nothing happens to a page that is hidden or leaving already.
    void Hide();
    // For the animator's resting states.
    void TransitionInComplete();
    void TransitionOutComplete();

    bool IsInTransition() const { return m_bIsTransitioningIN || m_bIsTransitioningOUT; }
    bool IsTransitioningIn() const { return m_bIsTransitioningIN; }
    bool IsTransitioningOut() const { return m_bIsTransitioningOUT; }
    /// True during both transitions too.
    bool IsPageActive() const;
    int GetShownCount() const { return m_nShownCount; }
    engine::Ref<engine::Animator> GetAnimator() const { return m_Animator; }

    /// The first control of that id that is marked for global access, if any.
    engine::Ref<cButton> TryGetButton(cButton::eButton button) const;
    engine::Ref<cSlider> TryGetSlider(cSlider::eSlider slider) const;
    void SetButtonsInteractable(bool interactable);
    void SetSlidersInteractable(bool interactable);
    void SetAnimationsCulling(engine::ClipPlayer::Culling culling);
    void GetButtonsRectTransforms(std::vector<engine::Ref<engine::RectTransform>>& rects) const;
    /// Logs what the page is made of, as a warning when it is heavy.
    void ShowPageDebugInfo() const;

    /// Set in the scene.
    ePage m_Page = ePage::NOT_SET;

private:
    void OnCreate() override;

    void CollectControls();
    void CollectAnimationsAndTexts();
    void StartTransition(bool in);

    engine::Ref<engine::Object> m_PageObject;
    engine::Ref<engine::CanvasGroup> m_ContentGroup;
    engine::Ref<engine::Animator> m_Animator;
    bool m_bIsTransitioningIN = false;
    bool m_bIsTransitioningOUT = false;
    int m_nShownCount = 0;

    // Collected once, at creation, inactive ones included.
    std::vector<engine::Ref<cButton>> m_Buttons;
    std::vector<engine::Ref<cSlider>> m_Sliders;
    std::vector<engine::Ref<cTextUpdater>> m_TextToUpdate;
    std::vector<engine::Ref<engine::ClipPlayer>> m_Animations;
    std::map<cButton::eButton, engine::Ref<cButton>> m_ButtonReferences;
    std::map<cSlider::eSlider, engine::Ref<cSlider>> m_SliderReferences;

    engine::Ref<cGameManager> m_GameManager;
    engine::Ref<cUIManager> m_UIManager;
};
