#pragma once

#include "engine/core/Event.h"
#include "framework/remotedata/cRemoteData.h"

#include <map>
#include <set>
#include <vector>

namespace Vantor::RemoteData {

/// A JSON data set that lists further files, the assets, with their checksums. Each asset overwrites the fields of
/// the component registered under its name. Assets are downloaded one at a time and kept in an enciphered manifest;
/// a variant suffix chooses alternative files for an A/B test.
class cRemoteAssetData final : public cRemoteData {
public:
    static constexpr const char* ASSET_VARIANT_SUFFIX_KEY = "Vantor/RemoteData/VariantSuffix";

    /// An asset's name and text, and whether it was the last in the queue.
    static inline engine::Event<const std::string&, const std::string&, bool> OnAssetDataDownloaded;

    void DataHasChanged() override;
    void DataHasNotChanged() override;

    // Registered components. Each implements IRemoteAsset; its asset is named after its object, without "(Clone)"
    // and with ".json".

    /// True when a downloaded asset was applied to it at once.
    bool RegisterAsset(engine::Component* obj);
    void UnregisterAsset(const engine::Component* obj);
    void UnregisterAllAssets() { m_RegisteredObj.clear(); }
    /// Applies the assets that are new since the last refresh or, when forced, all.
    void RefreshAssets(bool bForce);
    bool RefreshAssetObject(const std::string& name, engine::Component* obj) const;
    /// Prefers the assets named NAME_suffix from now on, also in later launches. Empty chooses the plain ones.
    void SetVariantSuffix(const std::string& suffix);

    // The manifests

    /// The checksum of the downloaded asset, else of the one built into the game, else "".
    std::string GetAssetCRCValue(const std::string& name) const;
    void SetAsset(const std::string& name, const std::string& assetData, const std::string& crc, bool bSave);
    /// Forgets an asset, without saving.
    void DeleteAssetFile(const std::string& name) { m_AssetManifest.erase(name); }
    /// Throws when either manifest cannot be read.
    void LoadManifest();
    void SaveManifest() const;
    /// Drops the assets that are no longer listed and queues those that changed.
    void ProcessAssetsJson();

    /// A name cannot leave the set's folder: it has no ".." segment, backslash or control character.
    static bool IsSafeAssetName(const std::string& name);
    /// These two throw for a name that is not safe.
    std::string GetAssetDownloadPath(const std::string& name) const;
    std::string GetAssetFileName(const std::string& name) const;

    /// Logs why. The asset is queued again at the next poll.
    void AssetDownloadFailed(const std::string& name, const std::string& error) const;

protected:
    void CheckJson(const platform::Json& object) const override;

private:
    struct sRemoteAsset {
        std::string assetName;
        std::string crc;
    };
    struct sManifestEntry {
        std::string assetData;
        std::string crc;
    };

    void OnCreate() override;
    void OnUpdate() override;

    engine::Routine DownloadAsset(sRemoteAsset asset);
    bool HasRoomFor(const std::string& name, const std::string& assetData) const;
    void AcceptAsset(const sRemoteAsset& asset, const std::string& text);
    /// Logs why an asset that arrived whole cannot be used, and remembers it for this launch.
    void RefuseAsset(const sRemoteAsset& asset, const std::string& error);
    bool IsRefused(const std::string& name, const std::string& crc) const;

    std::vector<sRemoteAsset> m_AssetsToProcess;
    std::vector<std::string> m_NewAssets;
    eDownloadStatus m_AssetDownloadStatus = eDownloadStatus::IDLE;
    std::map<std::string, engine::Ref<engine::Component>> m_RegisteredObj;
    std::map<std::string, std::string> m_BaseAssetManifest;
    std::map<std::string, sManifestEntry> m_AssetManifest;
    std::string m_AssetManifestFile;
    bool m_bRefreshAssets = false;
    /// Empty, or "_" and the variant's name.
    std::string m_AssetVariantSuffix;
    /// The names that would lead out of the set's folder, and have been logged in this launch.
    std::set<std::string> m_UnsafeNamesLogged;
    /// Asset name to the checksum of a file that arrived whole in this launch and could not be used.
    std::map<std::string, std::string> m_RefusedAssets;
};

} // namespace Vantor::RemoteData
