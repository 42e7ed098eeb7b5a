/*
 * Drains one counter to zero and turns it into a text, a pop-in and two separate events. Begin
 * fills the counter, OnUpdate lowers it, and UpdateText acts only when the rounded number changes.
 * The game manager hears of the end once the counter rounds to 0, while the page is hidden only
 * when it is really 0.
 */
#include "game/flow/cGameContinueCountdown.h"

#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "platform/localisation/Localisation.h"
#include "ui/cScalableUiObject.h"
#include "ui/cUIManager.h"

using namespace engine;
using platform::Localisation;

namespace {

/// From this number up the text says "ready".
constexpr int READY = 4;
constexpr int NOTHING_SHOWN = -1;
constexpr int FALLBACK_FRAME_RATE = 30;

} // namespace

void cGameContinueCountdown::OnEnable() {
    Begin();
}

void cGameContinueCountdown::Begin() {
    // The counter is in numbers, not seconds, so the delay is multiplied by the speed. The
    // defaults give 3 + 1 * 1.8 = 4.8, which is shown as "ready" until about 3.5.
    m_fCounter = m_fCountdownTime + m_fCountdownDelay * m_Speedup;
    if (Hub()->m_GameManager->IsAppPauseContinueCountdown())
        m_fCounter += 1.0f;
    m_bCanCallEndFunc = true;
    // Matches no number that can be shown, so the UpdateText that follows always sets the text.
    m_nLastWholeNumber = NOTHING_SHOWN;
    UpdateText();
}

void cGameContinueCountdown::OnUpdate() {
    if (m_fCounter <= 0.0f)
        return;
    const float step = std::min(m_fAppTargetDeltaTime, Time::UnscaledDelta());
    m_fCounter = std::max(0.0f, m_fCounter - step * m_Speedup);
    UpdateText();

    // True from about 0.5 downwards, which is roughly 0.28 seconds before the page goes. The flag
    // keeps End to one call for each Begin.
    if (m_bCanCallEndFunc && RoundToInt(m_fCounter) <= 0) {
        m_bCanCallEndFunc = false;
        End();
    }
    if (m_fCounter <= 0.0f)
        Hub()->m_UIManager->HidePage(cPage::ePage::GAME_CONTINUE_COUNTDOWN);
}

void cGameContinueCountdown::UpdateText() {
    const int number = std::min(RoundToInt(m_fCounter), READY);
    if (std::exchange(m_nLastWholeNumber, number) == number)
        return;

    if (number == READY) {
        PopIn(0.3f, m_fCountdownDelay * 0.4f, m_fCountdownDelay * 0.3f);
        m_CountdownText->SetText(Localisation::Get("UI/Continue/CountDown_Ready"));
    } else if (number > 0) {
        PopIn(m_fCountdownDelay * 0.3f, m_fCountdownDelay * 0.4f, m_fCountdownDelay * 0.3f);
        m_CountdownText->SetText(std::to_string(number));
    } else {
        PopIn(0.15f, 0.2f, 0.15f);
        m_CountdownText->SetText(Localisation::Get("UI/Continue/CountDown_Go"));
    }
}

void cGameContinueCountdown::PopIn(float upTime, float holdTime, float downTime) {
    m_CountdownScaling->m_fUpscaleTime = upTime;
    m_CountdownScaling->m_fUpToDownscaleDelay = holdTime;
    m_CountdownScaling->m_fDownscaleTime = downTime;
    m_CountdownScaling->ScaleUp();
}

void cGameContinueCountdown::End() {
    Hub()->m_GameManager->StartState(cGameManager::eState::GAME_CONTINUE_COUNTDOWN_END);
}

void cGameContinueCountdown::SetupTargetDeltaTime() {
    // A target rate of 0 or below cannot be divided by, so 30 takes its place.
    const int frameRate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : FALLBACK_FRAME_RATE;
    m_fAppTargetDeltaTime = 1.0f / static_cast<float>(frameRate);
}
