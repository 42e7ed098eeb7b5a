/*
 * Ties an engine button to one action, picked by an enum value that the scene sets. A click and
 * the back key end in the same ButtonPressed, so both go through its transition check and give the
 * same feedback. The component listens for the back key only while it is enabled and
 * m_RespondToBackButton is set.
 */
#pragma once

#include "engine/core/Component.h"
#include "framework/ui/IUIBackButtonListener.h"

namespace engine {
class Button;
}

/// Stands beside an `engine::Button` and gives it one of the game's actions, which the back key may share.
class cButton final : public engine::Component, public Vantor::UI::IUIBackButtonListener {
public:
    // The numbers are written out and have gaps, such as 22, 32 and 33, so not every number below
    // COUNT is an action.
    enum class eButton {
        NOT_SET = 0,
        SHARE = 1,
        SHARE_CHARACTER_SHARE = 2,
        FB_INVITE = 3,
        FB_LIKE_BUTTON = 4,
        VQ_MESSAGE_OK = 5,
        VQ_MESSAGE_CLOSE = 6,
        RATE_ME_SCREEN_OK = 7,
        RATE_ME_SCREEN_LATER = 8,
        ALLOW_NOTIFICATIONS_OK = 9,
        ALLOW_NOTIFICATIONS_LATER = 10,
        TITLE_SCREEN_PLAY = 11,
        FREE_GIFT_ENTER = 12,
        FREE_GIFT_LEAVE = 13,
        CHARACTER_SELECT_ENTER = 14,
        CHARACTER_SELECT_LEAVE = 15,
        SETTINGS_SCREEN_ENTER = 16,
        SETTINGS_SCREEN_LEAVE = 17,
        TOGGLE_REPLAY_KIT = 18,
        TOGGLE_MUSIC = 19,
        CREDITS_SCREEN_ENTER = 20,
        CREDITS_SCREEN_LEAVE = 21,
        NATIVE_SERVICE_LOGIN = 23,
        LOCKER_SCREEN_ENTER = 24,
        LOCKER_SCREEN_LEAVE = 25,
        SHOW_LEADERBOARDS = 26,
        SHARE_CHARACTER_LEAVE = 27,
        VIEW_ACHIEVEMENTS = 28,
        QUALITY_SETTINGS_ENTER = 29,
        QUALITY_SETTINGS_LEAVE = 30,
        QUALITY_SETTINGS_LEAVE_NO_SAVE = 31,
        FREE_GEMS_WATCH_AD = 34,
        FREE_GEMS_LEAVE = 35,
        TITLE_SCREEN_LIMITED_CHARACTER = 38,
        TITLE_SCREEN_BOARD = 39,
        BOARD_STORE_BACK = 40,
        GAME_RESULT_CONTINUE = 41,
        GAME_RESULT_SETTINGS = 42,
        GAME_RESULT_LEADERBOARDS = 43,
        GAME_RESULT_SHARE = 44,
        CONTINUE_SCREEN_USE_GEMS = 45,
        CONTINUE_SCREEN_WATCH_AD = 46,
        CONTINUE_SCREEN_EXIT = 47,
        PREMIUM_PURCHASE = 48,
        PREMIUM_RETURN = 51,
        LIMITED_CHARACTER_POPUP_LEAVE = 52,
        FREE_GIFT_DOUBLE_REWARD = 54,
        PREMIUM_CLAIM_GEMS = 56,
        CONTINUE_SCREEN_RETRY_TUTORIAL = 59,
        TUTORIAL_UNLOCK_POPUP = 60,
        LIMITED_CHARACTER_POPUP_TRIAL = 61,
        PREMIUM_CHARACTER_INFO_LEAVE = 62,
        TOGGLE_SFX = 63,
        VQ_MESSAGE_BUTTON = 64,
        DEBUG_AD_NETWORKS = 65,
        ACCEPT_PRIVACY = 66,
        DENY_PRIVACY = 67,
        SHOW_PRIVACY_OPTIONS = 68,
        SHOW_PRIVACY_POLICY = 69,
        SHOW_FLURRY_DASHBOARD = 70,
        // Kept one above the highest action by hand. A new action numbered 71 needs COUNT moved to
        // 72, or the switch in Perform would have two equal cases.
        COUNT = 71,
    };

    /// Performs the action, unless a flash transition is running.
    void ButtonPressed();
    // Locks out the back key too, since BackButtonPressed asks the same engine button whether it
    // is interactable.
    void SetInteractable(bool interactable);

    void RegisterBackButton() override;
    void DeregisterBackButton() override;
    /// Acts as a click would, unless the button is locked or any page is in transition.
    bool BackButtonPressed() override;

    // Set in the scene.
    eButton m_Button = eButton::NOT_SET;
    // Read both when registering and when deregistering, so it should not change while the button
    // is enabled: cleared then, it would leave the button listed.
    bool m_RespondToBackButton = false;
    /// Lists the button for `cPage::TryGetButton`.
    bool m_bAccessButtonGlobally = false;
    bool m_bSelectedOnScreenEnter = false;
    bool m_EnableAutomaticNavigation = false;

private:
    // Hooks the click once, on creation, so enabling the button again does not add a second call.
    void OnCreate() override;
    void OnEnable() override { RegisterBackButton(); }
    void OnDisable() override { DeregisterBackButton(); }

    // Looks the engine button up on first use and keeps it. The result is dereferenced unchecked,
    // so the object must have one.
    engine::Button& Control();

    engine::Ref<engine::Button> m_ButtonComponent;
};
