/*
 * Finds the save components on its own object, gives each a file named after its key, and loads or
 * writes those files. The order matters: `OnStart` registers the components, rejects missing or
 * repeated keys, and then loads, which sets `m_bLoaded`. `SaveGame` writes nothing until that flag
 * is set, so a failed key check also blocks saving. The save count lives both in
 * `m_SaveDataVersion` and in `Prefs`, and `SetSaveDataVersion` keeps the two equal.
 */
#include "framework/savedata/cSaveDataManager.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "framework/savedata/cSaveDataComponent.h"
#include "platform/store/Store.h"

#include <set>

namespace Vantor::SaveData {

using namespace engine;

void cSaveDataManager::OnCreate() {
    // The first manager to be created stays. A later one destroys its whole object, along with the
    // save components on it.
    if (m_Instance) {
        GetObject().Destroy();
        return;
    }
    m_Instance = this;
    SetSaveDataVersion(Prefs::GetInt(m_SaveDataVersionKey), false);
}

void cSaveDataManager::OnStart() {
    // Subscribing happens only here, so switching the flag on after the start has no effect.
    // Switching it off works at any time, because `OnCurrencyChanged` tests it again.
    if (m_SaveGameOnPurchaseEvent)
        platform::Store::Get().m_OnCurrencyBalanceChanged.Add(this, &cSaveDataManager::OnCurrencyChanged);
    RegisterSaveDataComponents();
    // Returning here leaves `m_bLoaded` false and raises neither `OnGameDataLoaded` nor
    // `OnGameDataStart`. Two components with one key would otherwise share a file and overwrite
    // each other.
    if (!CheckForDuplicates())
        return;
    LoadSaveGame();
    OnGameDataStart.Raise();
}

void cSaveDataManager::OnCurrencyChanged(const platform::StoreItem& /*currency*/, int /*balance*/,
                                         int /*amountAdded*/) {
    if (m_SaveGameOnPurchaseEvent)
        SaveGame();
}

void cSaveDataManager::RegisterSaveDataComponents() {
    if (m_RegistrationComplete)
        return;
    m_SaveDataComponents = GetObject().GetAll<cSaveDataComponent>();
    m_RegistrationComplete = true;
}

bool cSaveDataManager::CheckForDuplicates() const {
    std::set<std::string> seen;
    for (const auto& component : m_SaveDataComponents) {
        if (!component)
            continue;
        const std::string& key = component->SaveKey();
        // `insert` answers false in `second` when the key is already in the set. A first empty key
        // passes this test and is caught by the next one.
        if (!seen.insert(key).second) {
            Log::Error("A duplicate save game component with game key {} has been found", key);
            return false;
        }
        if (key.empty()) {
            Log::Error("Save Data must have a key set");
            return false;
        }
    }
    return true;
}

void cSaveDataManager::LoadSaveGame() {
    for (const auto& component : m_SaveDataComponents)
        if (component)
            LoadSaveGame(*component);
    // A call made before registration loops over an empty list and must not unlock saving, so the
    // flag copies `m_RegistrationComplete` rather than becoming true.
    m_bLoaded = m_RegistrationComplete;
    OnGameDataLoaded.Raise();
}

void cSaveDataManager::LoadSaveGame(cSaveDataComponent& component) {
    const std::string fileName = GetFileName(component);
    // On a first run there is no file, and the component keeps the values it already has.
    if (Files::Exists(Application::DataPath(fileName)))
        component.LoadFile(fileName);
}

void cSaveDataManager::LoadSaveGame(std::string_view saveKey) {
    if (const auto component = GetSaveDataComponent(saveKey))
        LoadSaveGame(*component);
}

void cSaveDataManager::SaveGame() {
    if (!m_bLoaded)
        return;
    bool allWritten = true;
    for (const auto& component : m_SaveDataComponents)
        if (component && !SaveGame(*component))
            allWritten = false;
    if (!allWritten)
        return;
    // A count of 5 becomes 6. At the largest int it stays there instead of wrapping to a negative
    // number.
    SetSaveDataVersion(SaturatingAdd(m_SaveDataVersion, 1), m_SavePlayerPrefsToo);
    OnGameDataSaved.Raise();
}

bool cSaveDataManager::SaveGame(cSaveDataComponent& component) {
    return m_bLoaded && component.SaveFile(GetFileName(component));
}

bool cSaveDataManager::SaveGame(std::string_view saveKey) {
    const auto component = GetSaveDataComponent(saveKey);
    return component && SaveGame(*component);
}

void cSaveDataManager::DeleteSave() {
    for (const auto& component : m_SaveDataComponents)
        if (component)
            component->DeleteFile(GetFileName(*component));
}

std::string cSaveDataManager::GetFileName(const cSaveDataComponent& component) const {
    // With the default prefix and extension, the key "player" gives "vqsvg01_player.vqg". Changing
    // the prefix, the extension or a key means that existing files are no longer found.
    return fmt::format("{}_{}.{}", m_SaveFilePrefix, component.SaveKey(), m_FileExtension);
}

Ref<cSaveDataComponent> cSaveDataManager::GetSaveDataComponent(std::string_view saveKey) const {
    for (const auto& component : m_SaveDataComponents)
        if (component && component->SaveKey() == saveKey)
            return component;
    return {};
}

void cSaveDataManager::SetSaveDataVersion(int version, bool commit) {
    m_SaveDataVersion = version;
    Prefs::SetInt(m_SaveDataVersionKey, version);
    // Without the commit the number waits in `Prefs` until something else calls `Prefs::Save`.
    if (commit)
        Prefs::Save();
}

} // namespace Vantor::SaveData
