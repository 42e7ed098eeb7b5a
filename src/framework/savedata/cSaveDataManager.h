#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace platform {
struct StoreItem;
}

namespace Vantor::SaveData {

class cSaveDataComponent;

/// Loads the save components on its own object when it starts, and writes them all on request and whenever a currency
/// balance changes. Nothing is written before the files have been loaded, or defaults would replace good files.
class cSaveDataManager final : public engine::Component {
public:
    static engine::Ref<cSaveDataManager> GetInstance() { return m_Instance; }

    void RegisterSaveDataComponents();
    /// True when every component has a key of its own.
    bool CheckForDuplicates() const;

    void LoadSaveGame();
    void LoadSaveGame(cSaveDataComponent& component);
    void LoadSaveGame(std::string_view saveKey);

    /// When every file was written: counts the save, commits the preferences and raises `OnGameDataSaved`.
    void SaveGame();
    /// These two write one file, and neither count nor announce it. They answer whether it was written.
    bool SaveGame(cSaveDataComponent& component);
    bool SaveGame(std::string_view saveKey);

    void DeleteSave();

    std::string GetFileName(const cSaveDataComponent& component) const;
    engine::Ref<cSaveDataComponent> GetSaveDataComponent(std::string_view saveKey) const;
    /// How many times the game has been saved.
    int GetSaveDataVersion() const { return m_SaveDataVersion; }
    void SetSaveDataVersion(int version, bool commit);

    static inline engine::Ref<cSaveDataManager> m_Instance;
    static inline engine::Event<> OnGameDataStart, OnGameDataSaved, OnGameDataLoaded;

    std::string m_SaveFilePrefix = "vqsvg01";
    std::string m_FileExtension = "vqg";
    bool m_SavePlayerPrefsToo = true;
    bool m_SaveGameOnPurchaseEvent = true;

private:
    static constexpr const char* m_SaveDataVersionKey = "savedata_ver";

    void OnCreate() override;
    void OnStart() override;
    void OnCurrencyChanged(const platform::StoreItem& currency, int balance, int amountAdded);

    std::vector<engine::Ref<cSaveDataComponent>> m_SaveDataComponents;
    bool m_RegistrationComplete = false;
    bool m_bLoaded = false;
    int m_SaveDataVersion = 0;
};

} // namespace Vantor::SaveData
