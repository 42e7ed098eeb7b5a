#pragma once

#include "engine/core/Database.h"

#include <map>
#include <set>
#include <string>

namespace platform {

/// What the player holds, in memory and in a database of its own. Changes reach the disk together, at `Commit`.
class StoreLedger {
public:
    struct Holding {
        int m_Balance = 0;
        /// An equipped good, or a good's current upgrade.
        bool m_bSelected = false;
    };

    explicit StoreLedger(const std::string& path);

    Holding Get(const std::string& itemID) const;
    Holding& Change(const std::string& itemID);
    /// A failure is logged and play goes on: the changes are written with the next commit.
    void Commit();

private:
    engine::Database m_Database;
    std::map<std::string, Holding> m_Holdings;
    std::set<std::string> m_Unwritten;
};

} // namespace platform
