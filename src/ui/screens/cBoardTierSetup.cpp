/*
 * Each row registers itself with the unlock manager, which is how the tutorial and the other rows
 * reach it. RefreshBoardUI derives a slot's look from the saved state, so a claim or an equip
 * first changes the record and then refreshes. A claim also pays gems and can advance the
 * tutorial; an equip leaves the store, or hands that step to the tutorial.
 */
#include "ui/screens/cBoardTierSetup.h"

#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/flow/cGameManager.h"
#include "game/flow/cGlobalData.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cCharacterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"
#include "ui/cGemsDisplay.h"
#include "ui/cUIManager.h"
#include "ui/screens/cBoardStoreTutorial.h"
#include "ui/widgets/cUI_3D_ObjectsPool.h"

using namespace engine;
using Player = cSaveDataComponent_Player;

namespace {

constexpr float RESTING_YAW = 90;
constexpr float SPIN_DEGREES_PER_SECOND = 90;
// Seconds added after the stream's last launch, for that icon to reach the counter.
constexpr float LAST_ICON_FLIGHT = 1.1f;

} // namespace

void cBoardTierSetup::OnCreate() {
    // Indexed by the board's value, so both arrays must keep the order of the enum: left, middle,
    // right.
    constexpr std::array CLAIMS{&cBoardTierSetup::ClaimLeftButtonPressed, &cBoardTierSetup::ClaimMiddleButtonPressed,
                                &cBoardTierSetup::ClaimRightButtonPressed};
    constexpr std::array EQUIPS{&cBoardTierSetup::EquipLeftButtonPressed, &cBoardTierSetup::EquipMiddleButtonPressed,
                                &cBoardTierSetup::EquipRightButtonPressed};
    m_UnlockManager = Hub()->m_SnowboardUnlockManager;
    for (const eBoard board : cSnowboardUnlockManager::BOARDS) {
        const sBoardSetup& slot = Slot(board);
        slot.m_TextName->SetText(m_UnlockManager->GetBoardName(m_Tier, board));
        slot.m_ClaimButtonComponent->m_OnClick.Add(this, CLAIMS[static_cast<size_t>(board)]);
        slot.m_EquipButtonComponent->m_OnClick.Add(this, EQUIPS[static_cast<size_t>(board)]);
    }
    // The claim and equip buttons start out dead, until someone calls SetButtonsLocked(false).
    SetButtonsLocked(true);
    m_UnlockManager->m_BoardTierSetup.at(static_cast<size_t>(m_Tier)) = this;
}

void cBoardTierSetup::OnEnable() {
    // Bronze may have no overlay, criteria text or mark of its own, and RefreshTier would
    // dereference them.
    if (m_Tier != eTier::BRONZE)
        RefreshTier();
    for (const eBoard board : cSnowboardUnlockManager::BOARDS)
        RefreshBoardUI(board);
}

void cBoardTierSetup::OnUpdate() {
    // The lock icon doubles as the state here: RefreshBoardUI hides it for unclaimed boards too,
    // so these spin before they are claimed.
    for (const sBoardSetup& slot : m_BoardSetup)
        if (!slot.m_LockIcon->IsActiveSelf())
            slot.m_BoardHolder->Rotate({0, SPIN_DEGREES_PER_SECOND * Time::Delta(), 0});
    m_fGemClaimButtonDelay = std::max(0.0f, m_fGemClaimButtonDelay - Time::Delta());
}

void cBoardTierSetup::RefreshTier() {
    const bool open = m_UnlockManager->IsTierUnlocked(m_Tier);
    m_TextUnlockCriteria->SetFormatted(m_UnlockManager->GetTierUnlockCriteria(m_Tier),
                                       m_UnlockManager->GetTierData(m_Tier).m_nCharactersToUnlock);
    // Must come before the tier is marked as seen below, or the mark would never show. It shows
    // for the first opening after the unlock and is gone at the next refresh.
    m_ExclamationMark->SetActive(open && !m_UnlockManager->WasTierSeen(m_Tier));
    m_UnlockOverlay->SetActive(!open);
    if (open)
        m_UnlockManager->SetTierSeenAfterUnlock(m_Tier);
}

void cBoardTierSetup::RefreshBoardUI(eBoard board) {
    const sBoardSetup& slot = Slot(board);
    slot.m_TextUnlockCriteria->SetFormatted(cSnowboardUnlockManager::GetBoardUnlockCriteria(m_Tier, board),
                                            m_UnlockManager->GetRemainingCriteria({m_Tier, board}));
    slot.m_TextReward->SetFormatted("+{0}", m_UnlockManager->GetRewardForUnlock(m_Tier, board));
    // Puts back only the yaw that OnUpdate has been turning; the tilt set in the scene stays.
    const Vec3 euler = slot.m_BoardHolder->LocalEuler();
    slot.m_BoardHolder->SetLocalEuler({euler.x, RESTING_YAW, euler.z});

    // The three states exclude each other: LOCKED shows the lock and its goal, UNCLAIMED the mark
    // and the claim button, UNLOCKED either the equip button or its equipped twin.
    const Player::eBoardState state = Player::Record().GetBoardUnlockedState(m_Tier, board);
    const bool equipped = m_UnlockManager->IsBoardEquipped(m_Tier, board);
    slot.m_LockIcon->SetActive(state == Player::eBoardState::LOCKED);
    slot.m_TextUnlockCriteria->GetObject().SetActive(state == Player::eBoardState::LOCKED);
    slot.m_ExclamationMark->SetActive(state == Player::eBoardState::UNCLAIMED);
    slot.m_ClaimButton->SetActive(state == Player::eBoardState::UNCLAIMED);
    slot.m_EquipButton->SetActive(state == Player::eBoardState::UNLOCKED && !equipped);
    slot.m_EquippedButton->SetActive(state == Player::eBoardState::UNLOCKED && equipped);
}

void cBoardTierSetup::SetButtonsLocked(bool bLocked) {
    for (const sBoardSetup& slot : m_BoardSetup) {
        slot.m_ClaimButtonComponent->SetInteractable(!bLocked);
        slot.m_EquipButtonComponent->SetInteractable(!bLocked);
    }
}

void cBoardTierSetup::ClaimBoard(eBoard board) {
    // The claim below changes this state at once, so a second press finds UNLOCKED and pays
    // nothing.
    if (Player::Record().GetBoardUnlockedState(m_Tier, board) != Player::eBoardState::UNCLAIMED)
        return;
    const int reward = m_UnlockManager->GetRewardForUnlock(m_Tier, board);
    Player::Record().SetBoardUnlocked(m_Tier, board, Player::eBoardState::UNLOCKED, true);
    RefreshBoardUI(board);

    // Returns how many icons were launched, which need not be the reward; the wait below depends
    // on it.
    const int icons = Hub()->m_3DUI_ObjectsPool->LaunchStream(cUI_3D_Object::eType::SNOWBOARD_STORE_GEMS, reward,
                                                              Slot(board).m_GemIconRectTransform);
    Hub()->m_StoreManager()->GiveItemForFree(Vantor::Store::VantStore::GEMS_CURRENCY, reward,
                                             "Board Store Board Claim Gems", false);
    // The gems are already booked, but the counter waits for the icons. With 10 icons and an
    // interval of, say, 0.1 s, that is 10 * 0.1 + 1.1 = 2.1 s.
    m_GemDisplay->RefreshWithoutDelayAfterSeconds(static_cast<float>(icons) * cUI_3D_ObjectsPool::STREAM_INTERVAL +
                                                  LAST_ICON_FLIGHT);

    if (Prefs::GetInt(cGlobalData::PREFS_KEY_BOARDSTORE_TUTORIAL_COMPLETE) ==
        cGlobalData::BOARDSTORE_TUTORIAL_STARTED) {
        // Saved right at the claim, so a player who quits during the remaining steps does not get
        // the tutorial again. The running tutorial goes on from its own state.
        cBoardStoreTutorial::MarkAsDone();
        m_UnlockManager->m_BoardStoreTutorialScreen->StartState(cBoardStoreTutorial::CLAIMED);
    }
}

void cBoardTierSetup::EquipPressed(eBoard board) {
    if (m_fGemClaimButtonDelay <= 0)
        EquipBoard(board);
}

void cBoardTierSetup::EquipBoard(eBoard board) {
    // Taken before the change, since afterwards the manager would name the new board.
    const auto before = m_UnlockManager->GetEquippedBoardAndTier();
    m_UnlockManager->EquipBoard(m_Tier, board);
    RefreshBoardUI(board);
    // The board equipped before may be in another tier's row, so this goes through the manager and
    // not through this row.
    m_UnlockManager->RefreshBoardUI(before.m_Tier, before.m_Board);
    // Locks the whole store, so no other board can be claimed or equipped on the way out.
    m_UnlockManager->SetStoreButtonsLocked(true);
    Hub()->m_CharacterManager->UpdateSnowboardModel();

    const auto tutorial = m_UnlockManager->m_BoardStoreTutorialScreen;
    // While the tutorial runs, the page stays open for its text box, and the tutorial's Finish
    // calls LeaveStore later.
    if (tutorial && tutorial->m_State != cBoardStoreTutorial::IDLE)
        tutorial->StartState(cBoardStoreTutorial::EXPLAIN);
    else
        LeaveStore();
}

void cBoardTierSetup::LeaveStore() {
    Hub()->m_UIManager->HidePage(cPage::ePage::BOARD_STORE_SCREEN);
    Hub()->m_GameManager->StartStateAfterAds("SnowboardStoreLeave", cGameManager::eState::TITLE_SCREEN_MENU);
}
