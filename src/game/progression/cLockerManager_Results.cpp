/*
 * Settles the locker game: it counts the characters shown, decides when the game is over and who
 * has won, and offers one more tape for a video. OpenedLocker leads to ShowResults, which gives
 * the prize or records the loss and then commits the stats. After a rewarded video the game goes
 * back to the choice with one tape, and the next opened television brings a second result. The
 * counts per character also decide which one the pity rule favours.
 */
#include "game/progression/cLockerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "framework/analytics/cAnalyticsManager.h"
#include "framework/ratings/cRateMeManager.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cMasterManager.h"
#include "game/flow/cTweakablesManager.h"
#include "game/progression/cSnowboardUnlockManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/cVideoAdsManager.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "platform/formats/Texts.h"
#include "platform/localisation/Localisation.h"
#include "ui/cTapesDisplay.h"
#include "ui/cUIManager.h"

using namespace engine;
using platform::Localisation;
using eStats = cSaveDataComponent_Stats::eStats;
using eStatType = cSaveDataComponent_Stats::eStatType;

namespace {

/// By `eResultsState`.
constexpr std::array RESULT_TITLES{"UI/LockerScreen/TitleOpenLocker", "UI/LockerScreen/TitleCongratulations",
                                   "UI/LockerScreen/TitleUnlucky", "UI/LockerScreen/TitleUnlucky",
                                   "UI/LockerScreen/TitleDuplicate"};

cSaveDataComponent_Stats& Stats() {
    return *Hub()->m_SaveDataStats();
}

/// What is going on now has been counted already, and not yet committed.
bool IsFirstEver(eStats stat) {
    // In the first game the saved value is 0 and the temporary one 1, so this is true; a second
    // count, saved or not, makes it false.
    return Stats().GetStatAsInt(stat, eStatType::SAVE_STAT) <= 0 &&
           Stats().GetStatAsInt(stat, eStatType::TEMP_STAT) < 2;
}

void AskForRatingAfterRun() {
    const auto rateMe = Hub()->m_RateMeManager();
    if (Hub()->m_GameManager->m_State == cGameManager::eState::LOCKER_SCREEN_DISPLAY_MID_GAME && rateMe &&
        rateMe->GetRateMeRules())
        rateMe->GetRateMeRules()->SetHasPassedAdditionalConditions(true);
}

} // namespace

bool cLockerManager::ShouldItCheat() const {
    // Losses are spread over the saved and the temporary value, so both are added. At a threshold
    // of 6, three plain losses are enough.
    const int losses = SaturatingAdd(Stats().GetStatAsInt(eStats::LOCKER_GAMES_SINCE_WIN, eStatType::SAVE_STAT),
                                     Stats().GetStatAsInt(eStats::LOCKER_GAMES_SINCE_WIN, eStatType::TEMP_STAT));
    return IsFirstEver(eStats::LOCKER_GAMES_PLAYED) ||
           losses >= Hub()->m_TweakablesManager->m_NumberOfLockerLossesToCheat ||
           (m_bGivenVideoReward && IsFirstEver(eStats::VIDEO_LOCKER));
}

const cLockerManager::cCharacterItem* cLockerManager::CheatTeam() const {
    // A tie, 0 to 0 included, goes to the first character, so a game that cheats from its first
    // tape shows it three times and wins. After a plain loss the counts stand at 2 to 1, and a
    // cheated extra tape completes the leader's three.
    return m_TeamTwoTotalCollected > m_TeamOneTotalCollected ? m_TeamTwo : m_TeamOne;
}

// Returns the counter itself, for callers to change. Any character but the first counts for the
// second.
int& cLockerManager::CountOf(const cCharacterItem* character) {
    return character == m_TeamOne ? m_TeamOneTotalCollected : m_TeamTwoTotalCollected;
}

const cLockerManager::cCharacterItem* cLockerManager::FindWinner() const {
    if (m_TeamOneTotalCollected >= MATCHES_TO_WIN)
        return m_TeamOne;
    return m_TeamTwoTotalCollected >= MATCHES_TO_WIN ? m_TeamTwo : nullptr;
}

void cLockerManager::OpenedLocker(const cCharacterItem* character) {
    ++CountOf(character);
    // The last tape sets the player's count to 0, whatever it held, instead of taking one away.
    if (m_nAttemptsLeft > 0)
        cTapesDisplay::DecreaseTapesCollected("Tape removed (locker tape insert)");
    else
        cTapesDisplay::ResetTapesCollected("Reset tape count to 0 after last tape in locker screen game");

    // The third tape leaves none, so the game ends there, won or lost. The tape from a video opens
    // a fourth television and again leaves none.
    const bool isOver = GetOpenLockerCount() >= MATCHES_TO_WIN && (m_nAttemptsLeft <= 0 || FindWinner());
    // Either way the INSERTING_TAPE state ends here; otherwise the next update would open the same
    // television again.
    StartState(isOver ? eState::RESULTS : eState::PLAYER_CHOICE);
    // The result says how the game went on the tapes' line, and is not to be written over.
    if (isOver)
        ShowResults();
    else
        UpdateDisplayText(m_nAttemptsLeft);
}

void cLockerManager::ClosedLockerByPlayer(const cCharacterItem* character) {
    int& count = CountOf(character);
    count = std::max(0, count - 1);
}

void cLockerManager::ShowResults() {
    cTapesDisplay::ResetTapesCollected("Locker game");
    if (const cCharacterItem* winner = FindWinner())
        ShowWin(*winner);
    else
        ShowLoss();
    if (const auto analytics = Hub()->m_AnalyticsManager())
        analytics->LogLockerScreen();
    // Last, so that the commit takes in the win or loss just recorded along with the game counted
    // when the page opened.
    Stats().CommitStatsToSaveData();
}

void cLockerManager::ShowWin(const cCharacterItem& winner) {
    const auto store = Hub()->m_StoreManager();
    // The balance is read before the character is given; afterwards a new one would look like a
    // duplicate.
    const bool isNew = store->GetItemBalance(winner.m_StoreItemID) == 0;
    Hub()->m_CharacterManager->GiveCharacterForFree(winner.m_StoreItemID, "Won in Locker Game");
    SetupResults(isNew ? eResultsState::SUCCESS : eResultsState::DUPLICATE);
    UpdateDisplayText(isNew ? Localisation::Get("UI/LockerScreen/DescriptionWon") : std::string());
    // A duplicate ends the run of losses as well.
    Stats().SetTempStat(eStats::LOCKER_GAMES_SINCE_WIN, 0, true);
    if (!m_SuccessText)
        return;

    if (isNew) {
        cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::LOCKERS_CHARACTER_UNLOCKED);
        AskForRatingAfterRun();
        Hub()->m_UIManager->HidePage(cPage::ePage::LOCKER_SCREEN);
    } else {
        Hub()->m_SnowboardUnlockManager->TryIncreaseTrackedStat(
            cSnowboardUnlockManager::eStats::DIAMOND_3_DUPLICATE_CHARACTER, 1);
    }
    m_SuccessText->SetText(
        platform::ReplaceAll(Localisation::Get(isNew ? "UI/LockerScreen/Won" : "UI/LockerScreen/WonDuplicate"),
                             "[character]", store->GetItemName(winner.m_StoreItemID, false)));
}

void cLockerManager::ShowLoss() {
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::LOCKERS_FAILED);
    // A plain loss counts double towards the pity rule.
    Stats().IncreaseTempStat(eStats::LOCKER_GAMES_SINCE_WIN, m_bGivenVideoReward ? 1 : 2);
    SetupResults(m_bGivenVideoReward ? eResultsState::FAILED_AFTER_WATCHING : eResultsState::FAILED);
    // Plays on the plain loss only, and not again when the extra tape loses too.
    if (!m_bGivenVideoReward && m_BackgroundAnimator) {
        m_BackgroundAnimator->SetEnabled(true);
        m_BackgroundAnimator->SetTrigger(m_LockerLostTrigger);
    }
}

void cLockerManager::SetupResults(eResultsState result) {
    // The titles follow the order of eResultsState: DUPLICATE is 4 and takes the fifth. A new
    // result needs its title in the same place, or at() throws.
    SetTitle(RESULT_TITLES.at(static_cast<size_t>(result)));
    if (result == eResultsState::FAILED || result == eResultsState::FAILED_AFTER_WATCHING)
        UpdateDisplayText(Localisation::Get("UI/LockerScreen/BetterLuckNextTime"));

    // Showing one panel hides the rest, and NONE hides them all. A panel that is not set is passed
    // over.
    const auto show = [result](const Ref<Object>& panel, eResultsState shownFor) {
        if (panel)
            panel->SetActive(result == shownFor);
    };
    show(m_SuccessObject, eResultsState::SUCCESS);
    show(m_DuplicateObject, eResultsState::DUPLICATE);
    show(m_FailedObject, eResultsState::FAILED);
    show(m_FailedAgain, eResultsState::FAILED_AFTER_WATCHING);
    if (m_SuccessText)
        m_SuccessText->GetObject().SetActive(result == eResultsState::SUCCESS || result == eResultsState::DUPLICATE);
}

// One more tape for a video

void cLockerManager::AttemptToWatchVideo() {
    // The loss panel goes and the buttons are locked while the video is dealt with; AdvertSeen or
    // UnableToLoadAdVideo unlocks them.
    SetupResults(eResultsState::NONE);
    SetPageInteractable(false);
    Hub()->m_VideoAdsManager->AttemptToWatchVideo(cVideoAdsManager::eAdType::LOCKERS, Hub()->m_GameManager->m_State,
                                                  cPage::ePage::NOT_SET);
}

void cLockerManager::AdvertSeen(bool rewarded) {
    // Kept for the rest of the game: it allows the pity rule for a first video, and makes a
    // further loss final. Without a reward it stays false and the plain loss is shown again.
    m_bGivenVideoReward = rewarded;
    SetPageInteractable(true);
    if (!rewarded) {
        SetupResults(eResultsState::FAILED);
        return;
    }
    // Counted before the tape is played, because the pity rule expects the current video to be in
    // the count.
    Stats().IncreaseTempStat(eStats::VIDEO_LOCKER, 1);
    ++m_nAttemptsLeft;
    m_OnVideoTape.Raise();
    UpdateCollectedTapeIcons();
    UpdateDisplayText(-1);
    // The televisions already opened stay open, so the extra tape goes to one of those still dark.
    StartState(eState::PLAYER_CHOICE);
    SetTitle("UI/LockerScreen/TitleLastChance");
}

void cLockerManager::UnableToLoadAdVideo() {
    SetupResults(eResultsState::FAILED);
    SetPageInteractable(true);
}

void cLockerManager::SetPageInteractable(bool interactable) const {
    // The result is used without a test, so the locker page must exist whenever this is called.
    Hub()->m_UIManager->TryGetPage(cPage::ePage::LOCKER_SCREEN)->SetButtonsInteractable(interactable);
}
