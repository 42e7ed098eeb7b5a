/*
 * Loads the whole holdings table into a map once, at construction, and answers reads from that
 * map. Changes are made in memory and their ids gathered in a set; a commit writes just those
 * rows, in one transaction.
 */
#include "platform/store/StoreLedger.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>

namespace platform {

using namespace engine;

StoreLedger::StoreLedger(const std::string& path) : m_Database(path) {
    m_Database.Run("CREATE TABLE IF NOT EXISTS holdings (item TEXT PRIMARY KEY, balance INTEGER, selected INTEGER)");
    const char* const everything =
        "SELECT CAST(item AS TEXT), CAST(balance AS INTEGER), selected <> 0 FROM holdings WHERE item IS NOT NULL";
    for (const Database::Row& row : m_Database.Run(everything)) {
        // A stored -5 is read as 0, and 3000000000 as 2147483647, so the narrowing to int below
        // cannot overflow.
        const auto balance =
            std::clamp<std::int64_t>(std::get<std::int64_t>(row[1]), 0, std::numeric_limits<int>::max());
        m_Holdings[std::get<std::string>(row[0])] = {static_cast<int>(balance), std::get<std::int64_t>(row[2]) != 0};
    }
}

StoreLedger::Holding StoreLedger::Get(const std::string& itemID) const {
    const auto found = m_Holdings.find(itemID);
    // An unknown id reads as a balance of 0, not selected, and adds no entry.
    return found == m_Holdings.end() ? Holding{} : found->second;
}

StoreLedger::Holding& StoreLedger::Change(const std::string& itemID) {
    // Marked before the caller writes through the returned reference, which stays valid as the map
    // grows.
    m_Unwritten.insert(itemID);
    return m_Holdings[itemID];
}

void StoreLedger::Commit() {
    if (m_Unwritten.empty())
        return;
    try {
        m_Database.Transaction([this] {
            for (const std::string& itemID : m_Unwritten) {
                // Read at commit time, so two changes to one item make a single row with the
                // latest values.
                const Holding holding = Get(itemID);
                m_Database.Run("INSERT OR REPLACE INTO holdings VALUES (?, ?, ?)",
                               {itemID, std::int64_t{holding.m_Balance}, std::int64_t{holding.m_bSelected}});
            }
        });
        // Reached only when the transaction succeeds; after a DatabaseError the ids stay for the
        // next commit.
        m_Unwritten.clear();
    } catch (const DatabaseError& error) {
        Log::Error("[Store] The balances could not be written: {}", error.what());
    }
}

} // namespace platform
