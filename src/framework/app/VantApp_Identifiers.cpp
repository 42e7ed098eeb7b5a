/*
 * Supplies a random identifier for the installation and a key computed from the package name.
 * GetUniqueID goes back to its file on each call, while GetUniqueGameID computes its key once and
 * then returns the same string.
 */
#include "framework/app/VantApp.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/util/Crc32.h"
#include "framework/util/Guid.h"
#include "framework/util/cRandomNumberGenerator.h"
#include "platform/crypto/AesCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/device/DeviceBridge.h"

#include <system_error>

using namespace engine;
using namespace platform;

namespace Vantor {
namespace {

std::string BuildUniqueGameID() {
    constexpr unsigned DROPPED_BITS = 5;
    // Changing the checksum, the seed, the generator or the shift changes the key, and manifests
    // encrypted with the former one could no longer be read.
    const std::uint32_t checksum = Crc32().ComputeChecksum(AsBytes(DeviceBridge::PACKAGE_NAME));
    cRandomNumberGenerator generator(static_cast<std::int32_t>(checksum));
    Bytes key(AesCipher::KEY_SIZE);
    // Each byte holds bits 5 to 12 of one draw: 8224 shifted by 5 is 257, which is kept as 1.
    for (std::uint8_t& byte : key)
        byte = static_cast<std::uint8_t>(generator.Random() >> DROPPED_BITS);
    return Base64::Encode(key);
}

} // namespace

std::string VantApp::GetUniqueID() {
    const std::string path = Application::DataPath("vauid.txt");
    if (const std::optional<std::string> text = Files::Read(path)) {
        if (std::optional<std::string> stored = Guid::Parse(text->substr(0, text->find('\n'))))
            return *stored;
        // The invalid file has to go, or the check for an existing file below would keep the new
        // GUID from being written.
        Files::Remove(path);
    }
    std::string id = Guid::New();
    try {
        // A file that is there but unreadable may be readable again next time.
        if (!Files::Exists(path))
            Files::Write(path, id + '\n');
    } catch (const std::system_error& error) {
        Log::Info("The device identifier will not outlast this launch: {}", error.what());
    }
    return id;
}

const std::string& VantApp::GetUniqueGameID() {
    static const std::string m_UniqueGameID = BuildUniqueGameID();
    return m_UniqueGameID;
}

} // namespace Vantor
