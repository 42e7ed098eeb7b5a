/*
 * Holds all preferences in memory and writes the changed ones to a database. The constructor loads
 * the table, after which the getters and setters touch only the map. Setters and deletions note
 * the keys they change, and Save brings the rows for those keys in line with the map. Changes
 * reach the database only through Save, which also runs on a pause.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

Prefs::Prefs() : m_Database(Application::DataPath("preferences.db")) {
    // The value column has no type, so whole numbers, fractions and text each come back as what
    // they were stored as.
    m_Database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    for (const Database::Row& row : m_Database.Run("SELECT key, value FROM preferences WHERE typeof(key) = 'text'"))
        m_Values[std::get<std::string>(row[0])] = row[1];
}

template <class T>
const T* Prefs::Find(std::string_view key) {
    const auto& values = Get<Prefs>().m_Values;
    const auto found = values.find(key);
    // A value of another type counts as missing: GetInt on a key set by SetFloat returns the
    // fallback.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(key);
    return value ? static_cast<int>(*value) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Prefs::Set(std::string_view key, Database::Value value) {
    auto& prefs = Get<Prefs>();
    // Setting an equal value again causes no write. The type counts too, so the integer 1 replaces
    // the fraction 1.0.
    if (const auto found = prefs.m_Values.find(key); found != prefs.m_Values.end() && found->second == value)
        return;
    prefs.m_Values[std::string(key)] = std::move(value);
    prefs.m_Changed.emplace(key);
}

bool Prefs::Has(std::string_view key) {
    return Get<Prefs>().m_Values.contains(key);
}

void Prefs::Delete(std::string_view key) {
    auto& prefs = Get<Prefs>();
    if (prefs.m_Values.erase(std::string(key)) > 0)
        prefs.m_Changed.emplace(key);
}

void Prefs::DeleteAll() {
    auto& prefs = Get<Prefs>();
    // The keys must be noted before the map is cleared, or Save would not know which rows to
    // delete.
    for (const auto& [key, value] : prefs.m_Values)
        prefs.m_Changed.insert(key);
    prefs.m_Values.clear();
}

void Prefs::Save() {
    auto& prefs = Get<Prefs>();
    if (prefs.m_Changed.empty())
        return;
    try {
        prefs.m_Database.Transaction([&prefs] {
            for (const std::string& key : prefs.m_Changed) {
                // Only the final state counts: a key set three times is written once, and one set
                // and then deleted just has its row removed, if there is one.
                if (Has(key))
                    prefs.m_Database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, prefs.m_Values[key]});
                else
                    prefs.m_Database.Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        });
        // Reached only when the transaction did not throw, so after a failure the keys stay noted
        // and the next Save tries them again.
        prefs.m_Changed.clear();
    } catch (const DatabaseError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
}

void Prefs::OnPause(bool paused) {
    if (paused)
        Save();
}

} // namespace engine
