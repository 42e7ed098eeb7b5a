#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& text, bool isDamage) : std::runtime_error(text), m_IsDamage(isDamage) {}

    /// The file is corrupt, as opposed to full, locked or out of reach.
    bool IsDamage() const { return m_IsDamage; }

private:
    bool m_IsDamage;
};

/// One SQLite file. Every failure is a `DatabaseError`.
class Database {
public:
    /// Null reads as the integer 0.
    using Value = std::variant<std::int64_t, double, std::string>;
    using Row = std::vector<Value>;

    /// Opens or makes the file. A damaged or emptied one is set aside under a name of `Files::FreeAsideName`, its
    /// journal beside it, and a new one begun.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Runs one statement, with a value for each "?" in it, and gives the rows it finds.
    std::vector<Row> Run(const char* statement, const Row& values = {});
    /// Commits all that `work` does, or nothing if it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Open();
    void Close();
    void Check(int result) const;

    std::string m_Path;
    sqlite3* m_Connection = nullptr;
};

} // namespace engine
