/*
 * Loads and saves the manifests of an asset set and answers which checksum an asset has. The base
 * map comes from the game's own assets and holds checksums only; the downloaded map holds text and
 * checksum and is kept as one enciphered JSON object. LoadManifest fills both, lookups prefer the
 * downloaded one, and SetAsset can write it back after a change.
 */
#include "framework/remotedata/cRemoteAssetData.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/app/VantApp.h"
#include "framework/util/StreamEncryption.h"
#include "platform/crypto/Base64.h"

#include <nlohmann/json.hpp>

#include <sstream>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

constexpr const char* BASE_MANIFEST = "RemoteAssetManifest.dat";

/// For all downloaded assets together. The manifest is held in memory, and written whole after each of them.
constexpr std::size_t MAX_ASSET_BYTES = std::size_t{2} * 1024 * 1024;

Bytes ManifestKey() {
    return Base64::Decode(VantApp::GetUniqueGameID());
}

platform::Json ReadManifest(const std::string& path) {
    std::istringstream file(Files::Read(path).value_or(""));
    std::string problem;
    platform::Json manifest =
        ParseJsonObject(StreamEncryption::CreateDecryptionStream(ManifestKey(), file).ReadToEnd(), problem);
    // OnCreate catches this type, so another exception type would get past its handler.
    if (manifest.is_null())
        throw std::runtime_error(path + " does not hold a JSON object: " + problem);
    return manifest;
}

// An entry without a checksum is loaded with an empty one, which makes ProcessAssetsJson queue the
// asset again if it is listed.
std::string TextOrEmpty(const platform::Json& value) {
    return value.is_string() ? JsonText(value) : "";
}

} // namespace

void cRemoteAssetData::LoadManifest() {
    const platform::Json base = ReadManifest(Assets::Path(BASE_MANIFEST));
    m_BaseAssetManifest.clear();
    for (const auto& [name, crc] : base.items())
        m_BaseAssetManifest[name] = JsonText(crc);
    if (!Files::Exists(m_AssetManifestFile))
        return;
    // Emptied before the file is read, so if reading throws, no downloaded assets are held while
    // the built-in checksums are already in place.
    m_AssetManifest.clear();
    const platform::Json local = ReadManifest(m_AssetManifestFile);
    // Not saved, as these entries have just come from the file.
    for (const auto& [name, entry] : local.items())
        SetAsset(name, TextOrEmpty(JsonMember(entry, "assetData")), TextOrEmpty(JsonMember(entry, "crc")), false);
}

void cRemoteAssetData::SaveManifest() const {
    platform::Json manifest = platform::Json::object();
    for (const auto& [name, entry] : m_AssetManifest)
        manifest[name] = {{"assetData", entry.assetData}, {"crc", entry.crc}};
    try {
        // The text is built in memory first, so an error while enciphering leaves the file on disk
        // untouched. A failed save is only logged, and the assets remain usable for this launch.
        std::ostringstream file;
        auto stream = StreamEncryption::CreateEncryptionStream(ManifestKey(), file);
        stream.Write(WriteJson(manifest));
        stream.Close();
        Files::Write(m_AssetManifestFile, file.str());
    } catch (const std::runtime_error&) {
        Log::Error("Error trying to save {}", m_AssetManifestFile);
    }
}

std::string cRemoteAssetData::GetAssetCRCValue(const std::string& name) const {
    // With "11" built in and "12" downloaded, the answer is "12", so a list that gives "12" brings
    // no new download.
    if (const auto downloaded = m_AssetManifest.find(name); downloaded != m_AssetManifest.end())
        return downloaded->second.crc;
    const auto builtIn = m_BaseAssetManifest.find(name);
    return builtIn != m_BaseAssetManifest.end() ? builtIn->second : "";
}

bool cRemoteAssetData::HasRoomFor(const std::string& name, const std::string& assetData) const {
    // The asset's own earlier text is left out, as the new one replaces it. The limit is 2,097,152
    // bytes: beside other assets of 2,000,000 bytes, a text of 97,152 still fits and one byte more
    // does not.
    std::size_t bytes = assetData.size();
    for (const auto& [other, entry] : m_AssetManifest)
        bytes += other != name ? entry.assetData.size() : 0;
    return bytes <= MAX_ASSET_BYTES;
}

void cRemoteAssetData::SetAsset(const std::string& name, const std::string& assetData, const std::string& crc,
                                bool bSave) {
    m_AssetManifest[name] = {assetData, crc};
    if (bSave)
        SaveManifest();
}

} // namespace Vantor::RemoteData
