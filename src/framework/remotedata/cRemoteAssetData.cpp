/*
 * Keeps a set of downloaded JSON assets in step with a list of checksums and applies them to
 * registered components. ProcessAssetsJson compares the list with the manifests and queues what
 * differs, OnUpdate starts a download for the front of the queue when none is running, and
 * DownloadAsset stores the result or logs why not. When the last asset in the queue is accepted,
 * m_bRefreshAssets makes OnUpdate pass the new assets on to their components. The variant suffix
 * decides, for each component, between a plain and a suffixed asset.
 */
#include "framework/remotedata/cRemoteAssetData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "framework/remotedata/IRemoteAsset.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/DictionaryExtensionMethods.h"
#include "platform/formats/Texts.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/Url.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

// Copies share one asset: "Sledge" and "Sledge(Clone)" both give "Sledge.json".
std::string AssetNameOf(const Component& obj) {
    return ReplaceAll(obj.GetObject().Name(), "(Clone)", "") + ".json";
}

void RequireSafe(const std::string& name) {
    if (!cRemoteAssetData::IsSafeAssetName(name))
        throw std::invalid_argument("An asset's name leads out of its folder");
}

} // namespace

void cRemoteAssetData::OnCreate() {
    m_AssetManifestFile = Application::DataPath(m_CRCName + "_manifest .dat");
    try {
        LoadManifest();
    } catch (const std::runtime_error& error) {
        Log::Error("cRemoteAssetData: a manifest of {} could not be read: {}", m_CRCName, error.what());
        // The stored suffix is not read in this case, so the plain assets are preferred until
        // SetVariantSuffix is called.
        return;
    }
    m_AssetVariantSuffix = Prefs::GetString(ASSET_VARIANT_SUFFIX_KEY);
    Log::Info("cRemoteAssetData: {} variant suffix is currently {}", m_CRCName,
              m_AssetVariantSuffix.empty() ? "not set" : Capped(m_AssetVariantSuffix));
}

void cRemoteAssetData::OnUpdate() {
    // The asset stays at the front of the queue while it is downloaded. The status is what keeps
    // the next frame from starting it again.
    if (!m_AssetsToProcess.empty() && m_AssetDownloadStatus == eDownloadStatus::IDLE) {
        m_AssetDownloadStatus = eDownloadStatus::DOWNLOADING;
        StartRoutine(DownloadAsset(m_AssetsToProcess.front()));
    }
    if (m_bRefreshAssets)
        RefreshAssets(false);
}

void cRemoteAssetData::CheckJson(const platform::Json& object) const {
    // Else the list would be taken, and stored with its checksum, while none of its assets could be read from it.
    if (const platform::Json& crcs = JsonMember(object, "crcs"); !crcs.is_null() && !crcs.is_object())
        throw std::runtime_error(fmt::format("its \"crcs\" is {}, not an object", JsonKind(crcs)));
}

void cRemoteAssetData::DataHasChanged() {
    ProcessAssetsJson();
    cRemoteData::DataHasChanged();
}

void cRemoteAssetData::DataHasNotChanged() {
    // An unchanged list is gone through too, which is how an asset whose download failed gets back
    // into the queue.
    ProcessAssetsJson();
    cRemoteData::DataHasNotChanged();
}

void cRemoteAssetData::ProcessAssetsJson() {
    const platform::Json list = ParseJsonString();
    if (list.is_null())
        return; // No list has been read, which says nothing of the assets held.
    // A list that was read but has no "crcs" lists no assets, so all downloaded ones are dropped,
    // in memory and on disk.
    if (!list.contains("crcs")) {
        m_AssetManifest.clear();
        SaveManifest();
        return;
    }
    const platform::Json& crcs = JsonMember(list, "crcs");
    if (!crcs.is_object())
        return; // SetData refuses such a list, so this only guards the walk below.
    const std::size_t held = m_AssetManifest.size();
    DictionaryExtensionMethods::RemoveAll(m_AssetManifest, [&crcs](const std::string& name, const sManifestEntry&) {
        return name.starts_with('.') || !crcs.contains(name);
    });
    // The list is processed at every poll, so the file is written only if an asset was dropped.
    if (m_AssetManifest.size() != held)
        SaveManifest();
    for (const auto& [name, crc] : crcs.items()) {
        // Empty for an asset that neither manifest knows, which is then queued. If "11" is known
        // and the list gives "12", the asset is queued; if the list gives "11", it is not.
        const std::string known = GetAssetCRCValue(name);
        if (!IsSafeAssetName(name)) {
            // The list is gone through again at every poll, and the name needs saying once.
            if (m_UnsafeNamesLogged.insert(name).second)
                Log::Error("Remote data: the set \"{}\" lists the asset {}, whose name would lead out of its folder. "
                           "It is not asked for.",
                           m_CRCName, Quoted(name));
        } else if (!name.starts_with('.') && (known.empty() || known != JsonText(crc)) &&
                   !IsRefused(name, JsonText(crc))) {
            m_AssetsToProcess.push_back({name, JsonText(crc)});
        }
    }
}

// The asset is taken by value, since the routine lives on over several frames while the queue it
// was copied from can grow and move its elements.
Routine cRemoteAssetData::DownloadAsset(sRemoteAsset asset) {
    const std::string path = GetAssetDownloadPath(asset.assetName);
    const HttpRequest request(cRemoteDataManager::m_Instance->MakeRequestAddress(path));
    while (!request.IsDone())
        co_await NextFrame{};
    const HttpResponse& response = request.GetResponse();
    // The order of the checks decides what happens next. A failed download or a wrong checksum may
    // go better next time, so it is only logged. Only a file whose checksum matched is parsed, and
    // if that fails, RefuseAsset keeps it out of the queue until the list gives another checksum.
    std::string problem;
    if (!request.Succeeded())
        AssetDownloadFailed(asset.assetName, fmt::format("the download failed ({})", response.m_Error));
    else if (const std::string checksum = ComputeChecksumText(response.m_Body); checksum != asset.crc)
        AssetDownloadFailed(
            asset.assetName,
            fmt::format("CRC Mismatch: the file's checksum is {}, and the list gives {}", checksum, asset.crc));
    else if (ParseJsonObject(response.m_Body, problem).is_null())
        RefuseAsset(asset, problem); // A checksum vouches for the bytes, not for what they hold.
    else if (!HasRoomFor(asset.assetName, response.m_Body))
        AssetDownloadFailed(asset.assetName, "the downloaded assets would take more than the room kept for them");
    else
        AcceptAsset(asset, response.m_Body);
    // Reached on failure as well, or OnUpdate would start the same asset over and over. Each entry
    // of that name goes, because a poll during the download may have queued it again; if the
    // list's checksum still differs, the next poll queues it once more.
    std::erase_if(m_AssetsToProcess,
                  [&asset](const sRemoteAsset& queued) { return queued.assetName == asset.assetName; });
    m_AssetDownloadStatus = eDownloadStatus::IDLE;
}

void cRemoteAssetData::AssetDownloadFailed(const std::string& name, const std::string& error) const {
    Log::Error("Remote data: the asset {} of the set \"{}\" is refused: {}. It is asked for again at the next poll.",
               Quoted(name), m_CRCName, error);
}

void cRemoteAssetData::RefuseAsset(const sRemoteAsset& asset, const std::string& error) {
    // The file arrived whole and matched its checksum, so asking for it again would only bring the same bytes.
    m_RefusedAssets[asset.assetName] = asset.crc;
    Log::Error("Remote data: the asset {} of the set \"{}\" is refused: {}. It is not asked for again until its "
               "checksum changes.",
               Quoted(asset.assetName), m_CRCName, error);
}

bool cRemoteAssetData::IsRefused(const std::string& name, const std::string& crc) const {
    // The checksum is compared as well as the name: an asset refused with "11" is queued again
    // once the list gives "12".
    const auto refused = m_RefusedAssets.find(name);
    return refused != m_RefusedAssets.end() && refused->second == crc;
}

void cRemoteAssetData::AcceptAsset(const sRemoteAsset& asset, const std::string& text) {
    try {
        // Stored and noted as new before the event is raised, so a listener that throws does not
        // lose the asset.
        SetAsset(asset.assetName, text, asset.crc, true);
        m_NewAssets.push_back(asset.assetName);
        // DownloadAsset takes the asset off the queue only after this call, so a size of 1 means
        // that nothing else is waiting.
        const bool last = m_AssetsToProcess.size() == 1;
        OnAssetDataDownloaded.Raise(asset.assetName, text, last);
        m_bRefreshAssets = m_bRefreshAssets || last;
    } catch (const std::exception& error) {
        // A listener's trouble must not stall the queue.
        Log::Info("cRemoteAssetData: {} was not taken up: {}", Quoted(asset.assetName), error.what());
    }
}

bool cRemoteAssetData::RegisterAsset(Component* obj) {
    if (!obj)
        return false;
    // One component is held per name, and a later one replaces the earlier. It stays registered
    // even if there is no asset for it yet.
    m_RegisteredObj[AssetNameOf(*obj)] = obj;
    return RefreshAssetObject(AssetNameOf(*obj), obj);
}

void cRemoteAssetData::UnregisterAsset(const Component* obj) {
    // The key is worked out anew from the object's name, so the object must still be called what
    // it was at registration.
    if (obj)
        m_RegisteredObj.erase(AssetNameOf(*obj));
}

void cRemoteAssetData::RefreshAssets(bool bForce) {
    // Taken out of the member before the loop, so each new asset counts as new for one refresh
    // only.
    const std::vector<std::string> newAssets = std::exchange(m_NewAssets, {});
    m_bRefreshAssets = false;
    const auto isNew = [&newAssets](const std::string& name) { return std::ranges::count(newAssets, name) > 0; };
    // Registered names are plain ones, so a new variant has to be looked for with the suffix
    // added.
    for (const auto& [name, obj] : m_RegisteredObj)
        if (bForce || isNew(name) || isNew(name + m_AssetVariantSuffix))
            RefreshAssetObject(name, obj.Get());
}

bool cRemoteAssetData::RefreshAssetObject(const std::string& name, Component* obj) const {
    // The suffix comes after the extension: "Sledge.json" with "_b" gives "Sledge.json_b".
    const std::string variantName = name + m_AssetVariantSuffix;
    const bool hasVariant = !m_AssetVariantSuffix.empty() && m_AssetManifest.contains(variantName);
    // Without a downloaded variant the plain asset is used. Only downloaded assets are looked at,
    // because the built-in manifest holds checksums and no text.
    const auto entry = m_AssetManifest.find(hasVariant ? variantName : name);
    // A null obj gives a null pointer here too and ends in false, as does a component that is no
    // IRemoteAsset.
    auto* asset = dynamic_cast<IRemoteAsset*>(obj);
    if (!asset || entry == m_AssetManifest.end())
        return false;
    if (hasVariant)
        Log::Info("cRemoteAssetData: Using {} variant file {}", m_CRCName, Capped(variantName));
    asset->OverwriteFromJson(entry->second.assetData, "the asset " + Quoted(entry->first));
    return true;
}

void cRemoteAssetData::SetVariantSuffix(const std::string& suffix) {
    // Compared and stored with the underscore, so "b" is kept as "_b" and can be appended to a
    // name as it is.
    const std::string stored = suffix.empty() ? "" : "_" + suffix;
    if (stored == m_AssetVariantSuffix)
        return;
    Log::Info("cRemoteAssetData: Switching to {} variant suffix {}", m_CRCName, Capped(suffix));
    m_AssetVariantSuffix = stored;
    Prefs::SetString(ASSET_VARIANT_SUFFIX_KEY, stored);
    // Forced, since no asset is new and yet another one may now be preferred for any component.
    RefreshAssets(true);
}

bool cRemoteAssetData::IsSafeAssetName(const std::string& name) {
    // Whole segments are compared, so "a..b.json" passes and "a/../b.json" does not.
    return name.find('\\') == std::string::npos && !HasControlCharacters(name) &&
           std::ranges::count(Split(name, '/'), "..") == 0;
}

std::string cRemoteAssetData::GetAssetDownloadPath(const std::string& name) const {
    // ProcessAssetsJson keeps such names out of the queue. A throw here would end DownloadAsset
    // before it sets its status back to IDLE.
    RequireSafe(name);
    // Escaped, or "%2e%2e" and "?" would mean something to the host.
    return cRemoteDataManager::m_Instance->GetComponentPath() + m_CRCName + "/files/" +
           ReplaceAll(Url::Escape(name), "%2F", "/");
}

std::string cRemoteAssetData::GetAssetFileName(const std::string& name) const {
    RequireSafe(name);
    return Application::DataPath(m_CRCName + "_files_" + name);
}

} // namespace Vantor::RemoteData
