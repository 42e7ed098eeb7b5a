/*
 * Serves content files with a matching checksum list from a loopback server, and writes the
 * settings that make the game load from it.
 */
#include "framework/remotedata/ContentHost.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "framework/remotedata/cRemoteData.h"
#include "platform/Settings.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::string ContentHost::PathOf(const std::string& file, const std::string& root) {
    return "/" + root + "/pellomar/google/" + file;
}

void ContentHost::Publish(const std::string& file, const std::string& text, const std::string& root) {
    Serve(PathOf(file, root), text);
    // Sets are listed without their extension: "tweakables.xml" becomes "tweakables".
    m_Checksums[root][file.substr(0, file.rfind('.'))] = Vantor::RemoteData::cRemoteData::ComputeChecksumText(text);
    Json list;
    // The list is rebuilt from all sets published under this root, so earlier ones stay listed.
    for (const auto& [set, checksum] : m_Checksums[root])
        list["crcs"][set] = std::stoi(checksum);
    Serve(PathOf("crc.json", root), list.dump());
}

void ContentHost::PointGameHere(const std::vector<std::string>& roots) const {
    Json settings = {{"caFile", CertificateFile()}};
    for (const std::string& root : roots)
        settings["contentRoots"].push_back(Root(root));
    engine::Files::Write(engine::Application::DataPath(platform::Settings::FILE_NAME), settings.dump());
    platform::Settings::Load();
}
