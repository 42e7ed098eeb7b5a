#pragma once

#include "engine/core/Component.h"

#include <string>

class cFreeGiftRewardAnimation;
class cGemsDisplay;
class cTapesDisplay;

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The free gift's page: a tap opens the box, the prize flies to its counter, and a video can double a prize of gems.
class cFreeGiftScreen final : public engine::Component {
public:
    enum class eState {
        PREPARE,
        WAIT_TO_OPEN_GIFT,
        OPEN_GIFT,
        GET_PRIZE,
        DISPLAY_PRIZE,
        PRIZE_DISPLAYED,
        PRIZE_ANIMIATE,
        WAIT_FOR_PLAYER_TO_EXIT_SCREEN
    };

    /// The box has opened.
    void AnimationCompleted();
    /// Enter or space: opens the box as a tap would.
    void TakeKey();
    void AdvertSeen(bool bReceiveReward);
    bool HasDoubleReward() const { return m_bDoubleReward; }

    /// Of the box; its trigger is "OpenBox".
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Animator> m_ButtonsAnimator;
    /// A prize of gems gets the right-hand and the double button, tapes the one in the centre.
    engine::Ref<engine::Object> m_NextButtonRight, m_NextButtonCentre, m_DoubleButton;
    engine::Ref<engine::Text> m_RewardText;
    engine::Ref<engine::Object> m_TapToOpen;
    engine::Ref<cTapesDisplay> m_TapeDisplay;
    engine::Ref<cGemsDisplay> m_GemDisplay;
    engine::Ref<cFreeGiftRewardAnimation> m_GemAnimationScr, m_TapeAnimationScr;

private:
    static constexpr const char* m_TapeButtonsTrigger = "tapebuttons";
    static constexpr const char* m_GemsButtonsTrigger = "gembuttons";
    static constexpr float m_InputDelay = 0.5f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void OpenGift();
    void GivePrize(const char* reason);
    void DisplayPrize();
    void FinishPrize();
    void ShowButtons() const;
    void SetRewardText(std::string_view text) const;
    cFreeGiftRewardAnimation& Burst() const { return *(m_bRewardIsTapes ? m_TapeAnimationScr : m_GemAnimationScr); }

    eState m_State = eState::PREPARE;
    std::string m_StoreItemIDToGive;
    int m_NumItemsToGive = 0;
    bool m_bRewardIsTapes = false;
    float m_InputTimer = 0;
    bool m_bDoubleReward = false;
};
