#pragma once

#include "engine/core/Database.h"
#include "engine/core/Service.h"

#include <map>
#include <set>
#include <string_view>

namespace engine {

/// Small values by key. They live in memory and reach the disk at `Save`, on a pause, and after the last `OnDestroy`.
/// A key that is absent, or holds another type, reads as the fallback.
class Prefs final : public Service {
public:
    Prefs();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    /// A failure is logged, and the changes wait for the next time.
    static void Save();

private:
    template <class T>
    static const T* Find(std::string_view key);
    static void Set(std::string_view key, Database::Value value);

    void OnPause(bool paused) override;

    Database m_Database;
    std::map<std::string, Database::Value, std::less<>> m_Values;
    std::set<std::string> m_Changed;
};

} // namespace engine
