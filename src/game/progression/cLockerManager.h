#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "game/progression/cCharacterManager.h"

#include <array>

class cLocker;
class cUiLockerTapePathing;

namespace engine {
class Animator;
class Text;
} // namespace engine

/// The locker game, which starts afresh whenever its page opens. Six televisions show two characters, three each, then
/// go dark and shuffle. Each of three tapes switches one on, and three alike win that character.
class cLockerManager final : public engine::Component {
public:
    using cCharacterItem = cCharacterManager::cCharacterItem;

    enum class eState {
        PREPARE,
        SHOW_CONTENTS,
        SHOWING_CONTENTS,
        CLOSE_DOORS,
        BEFORE_SHUFFLE,
        SHUFFLE,
        RANDOMISE_CONTENTS,
        PLAYER_CHOICE,
        INSERTING_TAPE,
        PLAYER_CHOICE_EJECT,
        EJECTING_TAPE,
        RESULTS
    };
    enum class eResultsState { NONE, SUCCESS, FAILED, FAILED_AFTER_WATCHING, DUPLICATE };

    static constexpr size_t LOCKER_COUNT = 6;
    /// The cabinet holds them in rows of this many, numbered from the top left.
    static constexpr int LOCKER_COLUMNS = 2;

    eState GetState() const { return m_State; }
    bool PlayerCanTouch() const { return m_State == eState::PLAYER_CHOICE; }
    /// The television that Enter or space would play, which the arrows move among those still dark; -1 for none.
    int GetChosenLocker() const { return PlayerCanTouch() ? m_nChosenLocker : -1; }
    /// Plays a tape on the chosen television, as a tap on it would.
    void PlayChosenLocker();

    // The lockers

    void SetupRandomTeams();
    /// Deals three of each character.
    void ShuffleContent();
    void ShiftContentAround();
    void CloseAllLockers();
    int GetOpenLockerCount() const;
    /// -1 for none.
    int GetIndexOfLocker(engine::Vec2 screenPosition) const;
    void CalculateLockerToOpenWithInput();
    void SelectAnimEnded() { StartState(eState::BEFORE_SHUFFLE); }
    void ShuffleAnimEnded() { StartState(eState::RANDOMISE_CONTENTS); }

    // Winning and losing

    /// The pity rule: in the first game, after a run of losses and after the first video, a locker that is opened
    /// shows `CheatTeam`, the character in the lead.
    bool ShouldItCheat() const;
    const cCharacterItem* CheatTeam() const;
    void OpenedLocker(const cCharacterItem* character);
    void ClosedLockerByPlayer(const cCharacterItem* character);
    void ShowResults();
    void SetupResults(eResultsState result);

    // One more tape for a video

    void AttemptToWatchVideo();
    void AdvertSeen(bool rewarded);
    void UnableToLoadAdVideo();

    // The page

    /// Below 0 means the tapes left.
    void UpdateDisplayText(int tapes);
    void UpdateDisplayText(std::string_view text);
    void UpdateCollectedTapeIcons();

    bool IsWaitingForPurchaseToComplete() const { return m_bWaitingForLockerPurchaseToComplete; }
    void SetIsWaitingForPurchaseToComplete(bool waiting) { m_bWaitingForLockerPurchaseToComplete = waiting; }

    engine::Ref<engine::Animator> m_BackgroundAnimator;
    /// Of the lockers' container; its clips tell `cLockerContainterAnimatorListener` when they end.
    engine::Ref<engine::Animator> m_LockerAnimator;
    std::vector<engine::Ref<engine::Object>> m_CollectedTapes;
    std::array<engine::Ref<cLocker>, LOCKER_COUNT> m_Lockers;
    engine::Ref<engine::Text> m_TitleText;
    /// The line under the title.
    engine::Ref<engine::Text> m_NumLockers;
    engine::Ref<engine::Object> m_SuccessObject, m_DuplicateObject, m_FailedObject, m_FailedAgain;
    engine::Ref<engine::Text> m_SuccessText;
    float m_fBeforeShuffleTime = 0.2f;
    engine::Ref<engine::Object> m_TutorialHolder;
    engine::Ref<cUiLockerTapePathing> m_TapeAnimation;
    /// Active while a television can be chosen, to answer Enter and space with `PlayChosenLocker`. It has no face, so
    /// that a touch still goes to the television that it lands on.
    engine::Ref<engine::Object> m_ChoiceKey;
    /// A video has won one more tape; raised before its icon is shown.
    engine::Event<> m_OnVideoTape;

private:
    static constexpr const char* m_LockerLostTrigger = "LockerLost";
    static constexpr const char* m_ShuffleTrigger = "Shuffle";
    static constexpr const char* m_PreviewTrigger = "Preview";
    static constexpr int TAPES_PER_GAME = 3;
    static constexpr int MATCHES_TO_WIN = 3;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void StartState(eState state);
    void StartPreview();
    void StartChoice();
    void UpdateChoice();
    bool CanPlay(int locker) const;
    /// To the next television that can be played, `step` places on in reading order (a row for up and down), or back.
    void MoveChoice(int step);
    /// Keeps the choice on a television that can be played, and marks it.
    void ShowChoice();
    void InsertTape();
    void ShowWin(const cCharacterItem& winner);
    void ShowLoss();
    void SetTitle(std::string_view term);
    void SetPageInteractable(bool interactable) const;
    int& CountOf(const cCharacterItem* character);
    const cCharacterItem* FindWinner() const;

    eState m_State = eState::PREPARE;
    float m_fTimer = 0;
    bool m_bDoTutorial = false;
    const cCharacterItem* m_TeamOne = nullptr;
    const cCharacterItem* m_TeamTwo = nullptr;
    int m_TeamOneTotalCollected = 0;
    int m_TeamTwoTotalCollected = 0;
    cShuffleBag<int> m_ShuffleBag;
    bool m_bGivenVideoReward = false;
    bool m_bWaitingForLockerPurchaseToComplete = false;
    int m_nLockerToOpen = -1;
    int m_nChosenLocker = -1;
    int m_nAttemptsLeft = TAPES_PER_GAME;
};
