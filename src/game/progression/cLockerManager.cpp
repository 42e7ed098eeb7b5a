/*
 * Runs the locker game from the opening of its page to the last tape, as a state machine stepped
 * in OnUpdate. OnEnable resets everything and starts the preview; the shuffle and the player's
 * choice follow. Two states wait for the animator listener to report the end of a clip, and a tape
 * in flight waits for its animation. The television then opens and calls OpenedLocker, which
 * either returns to the choice or shows the results.
 */
#include "game/progression/cLockerManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/BoxCollider.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/flow/cAudioManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cLocker.h"
#include "game/progression/save/cSaveDataComponent_Stats.h"
#include "game/ride/cJumpManager.h"
#include "platform/formats/Texts.h"
#include "platform/localisation/Localisation.h"
#include "ui/cUIManager.h"
#include "ui/widgets/cUiLockerTapePathing.h"

#include <algorithm>

using namespace engine;
using platform::Localisation;

namespace {

constexpr int TEAM_ONE = 1;
constexpr int TEAM_TWO = 2;

} // namespace

void cLockerManager::OnCreate() {
    Hub()->m_LockerManager = this;
}

void cLockerManager::OnStart() {
    m_bWaitingForLockerPurchaseToComplete = false;
    // Three of each make six, one for each television, so a deal uses up the bag exactly. It is
    // filled here and not in OnEnable, which would add to it at every opening of the page.
    m_ShuffleBag.Add(TEAM_ONE, LOCKER_COUNT / 2);
    m_ShuffleBag.Add(TEAM_TWO, LOCKER_COUNT / 2);
}

void cLockerManager::OnEnable() {
    StartState(eState::PREPARE);
    m_bWaitingForLockerPurchaseToComplete = false;
    m_TeamOneTotalCollected = m_TeamTwoTotalCollected = 0;
    m_nLockerToOpen = -1;
    m_nChosenLocker = -1;
    m_nAttemptsLeft = TAPES_PER_GAME;
    m_bGivenVideoReward = false;

    SetupResults(eResultsState::NONE);
    SetupRandomTeams();
    for (size_t index = 0; index < LOCKER_COUNT; ++index) {
        // Registering removes the model, so it must come before the contents are set. Even numbers
        // get the first character and odd ones the second, which gives each of the two columns a
        // single character for the preview.
        m_Lockers[index]->RegisterLockerManager(*this);
        m_Lockers[index]->SetLockerContents(index % 2 == 0 ? m_TeamOne : m_TeamTwo);
    }
    CloseAllLockers();
    UpdateDisplayText(-1);
    // Counted at the start, because the rule for a player's first game expects the current game to
    // be in the count already.
    Hub()->m_SaveDataStats()->IncreaseTempStat(cSaveDataComponent_Stats::eStats::LOCKER_GAMES_PLAYED, 1);
    StartState(eState::SHOW_CONTENTS);

    // The key is written with the last tape, so a player who leaves earlier gets the tutorial
    // again.
    m_bDoTutorial = Prefs::GetInt(cGlobalData::PREFS_KEY_LOCKER_TUTORIAL_COMPLETE) == 0;
    m_TutorialHolder->SetActive(m_bDoTutorial);
    ShowChoice();
}

void cLockerManager::OnDisable() {
    // ShowChoice, which takes the arrows, no longer runs once the page is closed, so they are
    // given back here.
    Input::SetArrowsTaken(false);
}

void cLockerManager::StartState(eState state) {
    m_State = state;
    m_fTimer = 0;
}

void cLockerManager::OnUpdate() {
    switch (m_State) {
    case eState::SHOW_CONTENTS:
        StartPreview();
        break;
    case eState::BEFORE_SHUFFLE:
        m_fTimer += Time::Delta();
        if (m_fTimer >= m_fBeforeShuffleTime) {
            m_LockerAnimator->SetTrigger(m_ShuffleTrigger);
            StartState(eState::SHUFFLE);
        }
        break;
    case eState::RANDOMISE_CONTENTS:
        StartChoice();
        break;
    case eState::PLAYER_CHOICE:
        UpdateChoice();
        break;
    case eState::INSERTING_TAPE:
        // OpenLocker leads to OpenedLocker, which leaves this state, so the television is opened
        // once per tape.
        if (!m_TapeAnimation->IsPlaying())
            m_Lockers.at(m_nLockerToOpen)->OpenLocker();
        break;
    default:
        // Waiting for one of the container's clips, or for the player to leave.
        break;
    }
    // After the states' work, so that the choice is seen in the very frame in which the televisions can be played.
    ShowChoice();
}

void cLockerManager::StartPreview() {
    UpdateDisplayText(Localisation::Get("UI/LockerScreen/Shuffling"));
    for (const auto& locker : m_Lockers)
        locker->ShowContents();
    UpdateCollectedTapeIcons();
    m_LockerAnimator->SetTrigger(m_PreviewTrigger);
    StartState(eState::SHOWING_CONTENTS);
}

void cLockerManager::StartChoice() {
    // The preview left every television open, and CanPlay refuses open ones.
    CloseAllLockers();
    ShuffleContent();
    UpdateDisplayText(Localisation::Get("UI/LockerScreen/TapATv"));
    StartState(eState::PLAYER_CHOICE);
}

void cLockerManager::UpdateChoice() {
    // Left and right go in reading order; up and down stay in the column, as the cabinet is laid out. A page shown
    // over the lockers keeps the keys, as it keeps the touches.
    const Ref<Button> key = m_ChoiceKey ? m_ChoiceKey->Get<Button>() : nullptr;
    const Vec2 arrow = key && key->IsInReachOfKeys() ? Input::ArrowPressed() : Vec2(0);
    if (arrow.x != 0)
        MoveChoice(arrow.x > 0 ? 1 : -1);
    else if (arrow.y != 0)
        MoveChoice(arrow.y > 0 ? -LOCKER_COLUMNS : LOCKER_COLUMNS);
    // This gives -1 in any frame without a finished tap, and CanPlay turns that down.
    CalculateLockerToOpenWithInput();
    if (CanPlay(m_nLockerToOpen))
        InsertTape();
}

void cLockerManager::PlayChosenLocker() {
    // Outside the choice, as while a tape is in flight, a key press must not spend another tape.
    if (!PlayerCanTouch() || !CanPlay(m_nChosenLocker))
        return;
    m_nLockerToOpen = m_nChosenLocker;
    InsertTape();
}

// Any index may be asked about, -1 included. A television that the player closed stays out of play
// too.
bool cLockerManager::CanPlay(int locker) const {
    if (locker < 0 || locker >= static_cast<int>(LOCKER_COUNT))
        return false;
    return !m_Lockers[locker]->IsLockerOpen() && !m_Lockers[locker]->IsClosedByPlayer();
}

// Steps wrap round: from 4 a step of 2 reaches 6, which becomes 0, and from 0 a step of -2 becomes
// 4. Since 6 is a multiple of 2, a row step stays in its column. From -1 a step of 1 begins at 0.
// If nothing can be played, the choice does not change.
void cLockerManager::MoveChoice(int step) {
    constexpr int COUNT = LOCKER_COUNT;
    for (int tried = 1; tried <= COUNT; ++tried) {
        // The remainder of a negative number is negative or zero in C++, hence the second addition
        // and remainder.
        const int locker = ((m_nChosenLocker + step * tried) % COUNT + COUNT) % COUNT;
        if (CanPlay(locker)) {
            m_nChosenLocker = locker;
            return;
        }
    }
}

void cLockerManager::ShowChoice() {
    const bool choosing = PlayerCanTouch();
    // The chosen television may have just been opened, or none chosen yet; the mark then goes to
    // the next dark one.
    if (choosing && !CanPlay(m_nChosenLocker))
        MoveChoice(1);
    m_ChoiceKey->SetActive(choosing);
    for (int locker = 0; locker < static_cast<int>(LOCKER_COUNT); ++locker)
        m_Lockers[locker]->ShowChosen(choosing && locker == m_nChosenLocker);
    // Through the whole game, and not only while it waits for a choice: a swipe is played out over several frames,
    // and one begun during a tape's flight would end on a television once the next can be played.
    Input::SetArrowsTaken(m_State != eState::RESULTS);
}

void cLockerManager::InsertTape() {
    cAudioManager::m_Instance->TryPlaySound(cAudioManager::eSound::INSERT_TAPE);
    // The animation starts before the state changes, because the INSERTING_TAPE state opens the
    // television as soon as nothing is playing.
    m_TapeAnimation->PlayInsertAnimation(m_nLockerToOpen);
    // The tape is taken off at the start of its flight, so OpenedLocker sees the number left after
    // it.
    --m_nAttemptsLeft;
    UpdateCollectedTapeIcons();
    StartState(eState::INSERTING_TAPE);
    if (m_nAttemptsLeft > 0) {
        UpdateDisplayText(-1);
        return;
    }

    if (m_bDoTutorial) {
        m_TutorialHolder->SetActive(false);
        Prefs::SetInt(cGlobalData::PREFS_KEY_LOCKER_TUTORIAL_COMPLETE, 1);
    }
    Hub()->m_JumpManager->m_bCheatEnoughTapes = false;
    UpdateDisplayText(Localisation::Get("UI/LockerScreen/OutOfTapes"));
}

// The lockers

void cLockerManager::SetupRandomTeams() {
    // The two characters must differ, since CountOf tells them apart by pointer; were they the
    // same, every tape would count for the first.
    m_TeamOne = Hub()->m_CharacterManager->GetRandomLockersCharacter(nullptr);
    m_TeamTwo = Hub()->m_CharacterManager->GetRandomLockersCharacter(m_TeamOne);
}

void cLockerManager::ShuffleContent() {
    for (const auto& locker : m_Lockers)
        locker->SetLockerContents(m_ShuffleBag.GetNext() == TEAM_ONE ? m_TeamOne : m_TeamTwo);
}

// Moves each character one television on and the last to the front: A B C D E F becomes F A B C D
// E.
void cLockerManager::ShiftContentAround() {
    const cCharacterItem* passedOn = m_Lockers.back()->GetContent();
    for (const auto& locker : m_Lockers) {
        const cCharacterItem* held = locker->GetContent();
        locker->SetLockerContents(passedOn);
        passedOn = held;
    }
}

void cLockerManager::CloseAllLockers() {
    for (const auto& locker : m_Lockers)
        locker->CloseLocker(false);
}

int cLockerManager::GetOpenLockerCount() const {
    const auto isOpen = [](const Ref<cLocker>& locker) { return locker->IsLockerOpen(); };
    return static_cast<int>(std::count_if(m_Lockers.begin(), m_Lockers.end(), isOpen));
}

void cLockerManager::CalculateLockerToOpenWithInput() {
    const auto& touch = Input::GetTouch();
    // Only the frame in which a touch ends gives a television, so holding a finger down plays
    // nothing.
    m_nLockerToOpen = touch && touch->phase == TouchPhase::ENDED ? GetIndexOfLocker(touch->position) : -1;
}

int cLockerManager::GetIndexOfLocker(Vec2 screenPosition) const {
    const Camera& camera = *Hub()->m_UIManager->m_UICamera;
    const auto hit = Raycast(camera.ScreenPointToRay(screenPosition), camera.m_Far - camera.m_Near,
                             Layers::MaskOf(cGlobalData::Layer_UI));
    // The collider is on the television's own object, so comparing objects is enough. A hit on
    // anything else gives -1.
    for (size_t index = 0; hit && index < LOCKER_COUNT; ++index)
        if (hit->object == &m_Lockers[index]->GetObject())
            return static_cast<int>(index);
    return -1;
}

// The page

void cLockerManager::UpdateDisplayText(int tapes) {
    if (tapes < 0)
        tapes = m_nAttemptsLeft;
    const std::string& plural = Localisation::Get("UI/LockerScreen/DescriptionNumber");
    // For a single tape every "'s" is cut from the plural text. With no tapes the line is emptied.
    const std::string format = tapes == 1 ? platform::ReplaceAll(plural, "'s", "") : plural;
    UpdateDisplayText(tapes > 0 ? Localisation::Fill(format, tapes) : std::string());
}

void cLockerManager::UpdateDisplayText(std::string_view text) {
    if (m_NumLockers)
        m_NumLockers->SetText(text);
}

void cLockerManager::UpdateCollectedTapeIcons() {
    // With two tapes left the first two icons show and the third is hidden.
    for (int index = 0; index < std::ssize(m_CollectedTapes); ++index)
        m_CollectedTapes[index]->SetActive(index < m_nAttemptsLeft);
}

void cLockerManager::SetTitle(std::string_view term) {
    if (m_TitleText)
        m_TitleText->SetText(Localisation::Get(term));
}
