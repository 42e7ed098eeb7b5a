/*
 * Picks characters at random for lockers, offers and other uses, each pick with its own rule on
 * who qualifies. Picks that can run out of candidates scan the roster once round from a random
 * start, or fill a shuffle bag with the candidates. Ownership comes from the cached m_Unlocked
 * flags for premium offers, but directly from the store's balances for locked characters. Returned
 * pointers point into m_Characters.
 */
#include "game/progression/cCharacterManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/flow/cMasterManager.h"
#include "game/progression/cVantStoreManager.h"
#include "game/progression/save/cSaveDataComponent_Player.h"

using namespace engine;
using cCharacterItem = cCharacterManager::cCharacterItem;

namespace {

constexpr int LOCKER_DRAWS = 8;

/// The first index that qualifies, going once round the roster from `start`; -1 when none does.
template <class Predicate>
int ScanFrom(int start, int count, Predicate qualifies) {
    // With start 3 and count 5 it tries 3, 4, 0, 1, 2. A count of 0 skips the loop, so the
    // remainder is never taken by zero.
    for (int step = 0; step < count; ++step)
        if (const int index = (start + step) % count; qualifies(index))
            return index;
    return -1;
}

} // namespace

const cCharacterItem* cCharacterManager::GetRandomLockersCharacter(const cCharacterItem* exclude) const {
    const int count = GetNumOfCharacters();
    const auto qualifies = [&](int index) {
        const cCharacterItem& character = m_Characters[index];
        return index != m_StarterCharacterIndex && !character.m_bPremiumCharacter &&
               (!exclude || exclude->m_StoreItemID != character.m_StoreItemID);
    };
    // Independent draws give all qualifying characters an equal chance. The scan below does not:
    // if only 1 and 4 of 5 qualify, starts 2, 3 and 4 all lead to 4. It therefore serves only when
    // the draws fail.
    for (int draw = 0; draw < LOCKER_DRAWS; ++draw)
        if (const int index = Random::Range(0, count); qualifies(index))
            return &m_Characters[index];

    const int start = Random::Range(0, count);
    if (const int index = ScanFrom(start, count, qualifies); index >= 0)
        return &m_Characters[index];
    // The result is still not null here, but it may be a character that breaks the rule.
    Log::Error("[cCharacterManager] Could not find a random character that is not a premium and not the starter!");
    return &m_Characters[start];
}

int cCharacterManager::GetRandomLockedPremiumCharacterIndex() const {
    const int count = GetNumOfCharacters();
    const int previous = cSaveDataComponent_Player::Record().GetPreviousOfferCharacter();
    // The range check comes first because the previous index is read from the player record and
    // may not be a roster position.
    const auto isForSale = [&](int index) {
        return index >= 0 && index < count && m_Characters[index].m_bPremiumCharacter &&
               !m_Characters[index].m_Unlocked;
    };
    const int other =
        ScanFrom(Random::Range(0, count), count, [&](int index) { return index != previous && isForSale(index); });
    // If 32 and 35 are for sale and 32 was offered last, the scan gives 35. If only 32 is left,
    // the scan gives -1 and 32 is repeated.
    return other < 0 && isForSale(previous) ? previous : other;
}

const cCharacterItem* cCharacterManager::GetRandomCharacter() const {
    // Leaves out index 0 unless it is the only entry.
    return &m_Characters.at(m_Characters.size() == 1 ? 0 : Random::Range(1, GetNumOfCharacters()));
}

const cCharacterItem* cCharacterManager::GetRandomLockedCharacter() {
    const int index = GetRandomLockedCharacterIndex();
    return index < 0 ? nullptr : &m_Characters[index];
}

int cCharacterManager::GetRandomLockedCharacterIndex() {
    // Refilled on each call, so characters gained since the last pick drop out, and no shuffle
    // order carries over.
    m_RandomLockerCharacter.Clear();
    for (int index = 0; index < GetNumOfCharacters(); ++index)
        if (Hub()->m_StoreManager()->GetItemBalance(m_Characters[index].m_StoreItemID) == 0)
            m_RandomLockerCharacter.Add(index);
    return m_RandomLockerCharacter.GetNumberOfElements() == 0 ? -1 : m_RandomLockerCharacter.GetNext();
}

const cCharacterItem* cCharacterManager::GetSecondTeamForLocker(const cCharacterItem& team) const {
    // Compares by id, so team may be a copy. Starter and premium characters can be picked; the
    // roster needs at least one other entry.
    cShuffleBag<int> others;
    for (int index = 0; index < GetNumOfCharacters(); ++index)
        if (m_Characters[index].m_StoreItemID != team.m_StoreItemID)
            others.Add(index);
    return &m_Characters.at(others.GetNext());
}
