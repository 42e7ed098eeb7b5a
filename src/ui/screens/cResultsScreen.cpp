/*
 * Counts the run's score up from zero on each opening, with a looping sound. OnEnable takes the
 * scores and starts the count, OnUpdate advances it, and FinishTally ends it. The flag m_bTallying
 * goes with the sound, so leaving the page in the middle of the count stops the loop as well.
 */
#include "ui/screens/cResultsScreen.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "ui/effects/cUiConfetti.h"

using namespace engine;

namespace {

constexpr auto TALLY_SOUND = cAudioManager::eSound::SCORE_COUNT_UP_LOOP;

} // namespace

void cResultsScreen::OnStart() {
    m_ConfettiPFX->Stop();
}

void cResultsScreen::OnEnable() {
    const cRunData& run = *Hub()->m_GameManager->m_RunData;
    m_FinalScore = ToInt(run.m_fScore);
    m_BestScore = Hub()->m_SaveDataPlayer()->GetSaveData()->GetHighScore();
    m_FinalScoreText->SetText("0");
    // The old record stays up during the count; FinishTally puts the saved one in its place if the
    // run has beaten it.
    m_BestScoreText->SetFormatted("{0}", ToInt(run.m_fPreviousBestScore));
    if (m_NewBestMark)
        m_NewBestMark->SetActive(false);

    m_bTallying = true;
    m_ScoreTallyTimer = 0.0f;
    cAudioManager::m_Instance->TryPlaySound(TALLY_SOUND);
}

void cResultsScreen::OnUpdate() {
    if (!m_bTallying)
        return;
    m_ScoreTallyTimer += Time::Delta();
    // Progress has to reach 1 at the full tally time, which is also what SkipTally relies on to
    // end the count.
    const double progress = Progress(m_ScoreTallyTimer, m_ScoreTallyTime);
    m_FinalScoreText->SetFormatted("{0}", ToInt(m_FinalScore * progress));
    if (progress >= 1.0)
        FinishTally();
}

void cResultsScreen::FinishTally() {
    m_bTallying = false;
    cAudioManager::m_Instance->StopSound(TALLY_SOUND, false);
    if (!Hub()->m_GameManager->m_RunData->m_bHighScoreAchieved)
        return;
    m_BestScoreText->SetFormatted("{0}", m_BestScore);
    m_ConfettiPFX->SetEnabled(true);
    if (m_NewBestMark)
        m_NewBestMark->SetActive(true);
}

void cResultsScreen::OnDisable() {
    // Tests and clears the flag in one step, so a count that has already finished does not stop
    // the sound again.
    if (std::exchange(m_bTallying, false))
        cAudioManager::m_Instance->StopSound(TALLY_SOUND, false);
    if (m_ConfettiPFX->IsEnabled())
        m_ConfettiPFX->Stop();
}
