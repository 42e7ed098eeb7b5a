#include "engine/core/Database.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {
namespace {

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, place, *real);
    return sqlite3_bind_int64(statement, place, std::get<std::int64_t>(value));
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    default:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    }
}

/// What SQLite keeps beside a database. It belongs to that file, and would be lost or misread beside a new one.
constexpr std::array<std::string_view, 3> COMPANIONS = {"-wal", "-shm", "-journal"};

/// SQLite takes a file of no bytes for a new database, but `Open` writes the header of a new one at once: a database
/// that has no bytes was emptied after it was made, and SQLite would throw away whatever its journal still holds.
bool IsEmptied(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) == 0 && !error;
}

/// The file goes to the first free name for a copy kept aside, and its companions keep their places after it, so the
/// set still opens as it was. Answers the copy's name, or nothing when the file cannot be moved.
std::optional<std::string> SetAside(const std::string& path) {
    const std::string aside = Files::FreeAsideName(path);
    if (!Files::Rename(path, aside))
        return std::nullopt;
    for (const std::string_view companion : COMPANIONS) {
        const std::string from = path + std::string(companion);
        const std::string to = aside + std::string(companion);
        // A copy that made way for this one may have left a journal, which would be misread beside it.
        if (!Files::Rename(from, to))
            Files::Remove(to);
    }
    return aside;
}

} // namespace

Database::Database(const std::string& path) : m_Path(path) {
    try {
        if (IsEmptied(path))
            throw DatabaseError(path + " is empty", true);
        Open();
    } catch (const DatabaseError& error) {
        const std::optional<std::string> aside = error.IsDamage() ? SetAside(path) : std::nullopt;
        if (!aside)
            throw;
        Log::Error("{}; it is kept as {}", error.what(), *aside);
        Open();
    }
}

Database::~Database() {
    Close();
}

void Database::Open() {
    try {
        Check(sqlite3_open(m_Path.c_str(), &m_Connection));
        // Sharing the journal takes an index file, and a full disk has no room for one. Alone, it is kept in memory.
        if (sqlite3_exec(m_Connection, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Close();
            Check(sqlite3_open(m_Path.c_str(), &m_Connection));
            Run("PRAGMA locking_mode = EXCLUSIVE");
        }
        if (Run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}})
            throw DatabaseError(m_Path + " is damaged", true);
        // One sync a commit, where the default journal needs several.
        Run("PRAGMA journal_mode = WAL");
    } catch (const DatabaseError&) {
        Close();
        throw;
    }
}

void Database::Close() {
    sqlite3_close(std::exchange(m_Connection, nullptr));
}

std::vector<Database::Row> Database::Run(const char* statement, const Row& values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(m_Connection, statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> cleanUp(prepared, sqlite3_finalize);
    for (size_t i = 0; i < values.size(); ++i)
        Check(Bind(prepared, static_cast<int>(i) + 1, values[i]));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column)
            row.push_back(ReadColumn(prepared, column));
    }
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(m_Connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(m_Path + ": " + sqlite3_errmsg(m_Connection),
                            result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
}

} // namespace engine
