/*
 * Reads the optional settings file into the Settings service. Load fetches the text, ParseObject
 * turns it into a JSON object, and Apply sends each entry to a reader that checks the value before
 * it is stored. Readers throw a short phrase that knows nothing of its place; Load catches it, and
 * Refuse adds the file, the line and the problem. Values are stored one by one, so those applied
 * before a refused one stay set.
 */
#include "platform/Settings.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/crypto/AesCipher.h"
#include "platform/crypto/Base64.h"
#include "platform/formats/Json.h"
#include "platform/formats/Texts.h"
#include "platform/net/Url.h"

#include <nlohmann/json.hpp>

#include <filesystem>

using namespace engine;

namespace platform {
namespace {

/// Far more than a hand-written file needs, and little enough to hold in memory whatever is put there.
constexpr std::size_t MAX_FILE_BYTES = std::size_t{1024} * 1024;

std::string ReadText(const Json& value) {
    if (!value.is_string())
        throw std::runtime_error("must be a text");
    return value.get<std::string>();
}

// Empty text is let through, because it stands for an address that is not set.
std::string ReadAddress(const Json& value) {
    std::string address = ReadText(value);
    if (!address.empty() && !Url::Parse(address))
        throw std::runtime_error("must be an http or https address");
    return address;
}

/// For a host that is sent a secret.
std::string ReadPrivateAddress(const Json& value) {
    std::string address = ReadAddress(value);
    if (const auto url = Url::Parse(address); url && !url->m_bSecure && !url->IsLoopback())
        throw std::runtime_error("must be an https address, unless its host is this computer");
    return address;
}

// "certs/ca.pem" lands below the data folder, while an absolute path replaces it when joined.
// Empty text is returned as it is, since joining it would name the data folder itself.
std::string ReadPath(const Json& value) {
    const std::string path = ReadText(value);
    return path.empty() ? path : (std::filesystem::path(Application::DataFolder()) / path).string();
}

template <std::size_t Size>
std::string ReadBase64(const Json& value) {
    std::string text = ReadText(value);
    // Decoded just to check the length; the Base64 text itself is what gets stored.
    if (Base64::Decode(text).size() != Size)
        throw std::runtime_error(fmt::format("must be {} bytes in Base64", Size));
    return text;
}

std::vector<std::string> ReadRoots(const Json& value) {
    if (!value.is_array())
        throw std::runtime_error("must be a list of texts");
    std::vector<std::string> roots;
    for (const Json& element : value) {
        std::optional<std::string> root = Url::ReadRoot(ReadText(element));
        // One bad element refuses the whole list, and the roots held so far stay as they were.
        if (!root)
            throw std::runtime_error("must list https hosts, such as \"cdn.example.com/games\"");
        roots.push_back(std::move(*root));
    }
    return roots;
}

// Ties a JSON key to the member it fills and to the reader that checks its value.
struct TextSetting {
    std::string_view key;
    std::string Settings::*field;
    std::string (*read)(const Json&);
};

// A further text setting needs a row here and a larger array size; Apply finds it by key.
constexpr std::array<TextSetting, 8> TEXT_SETTINGS = {{
    {"caFile", &Settings::m_CaFile, ReadPath},
    {"remoteConfigUrl", &Settings::m_RemoteConfigUrl, ReadAddress},
    {"graphUrl", &Settings::m_GraphUrl, ReadPrivateAddress},
    {"privacyPolicyUrl", &Settings::m_PrivacyPolicyUrl, ReadAddress},
    {"makerPageUrl", &Settings::m_MakerPageUrl, ReadAddress},
    {"storeUrl", &Settings::m_StoreUrl, ReadAddress},
    {"socialIdKey", &Settings::m_SocialIdKey, ReadBase64<AesCipher::KEY_SIZE>},
    {"socialIdVector", &Settings::m_SocialIdVector, ReadBase64<AesCipher::BLOCK_SIZE>},
}};

// An unknown key is logged and skipped, while a bad value throws out of the reader before the
// member is assigned.
void Apply(const std::string& key, const Json& value) {
    Settings& settings = Settings::Get();
    if (key == "contentRoots")
        settings.m_ContentRoots = ReadRoots(value);
    else if (const auto* row = std::ranges::find(TEXT_SETTINGS, key, &TextSetting::key); row != TEXT_SETTINGS.end())
        settings.*row->field = row->read(value);
    else
        Log::Warning("{}: there is no setting {}", Settings::FILE_NAME, Quoted(key));
}

[[noreturn]] void Refuse(std::string_view text, std::size_t offset, const std::string& problem) {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw std::runtime_error(fmt::format("{}, line {}: {}", Application::DataPath(Settings::FILE_NAME), line, problem));
}

Json ParseObject(const std::string& text) {
    Json values;
    try {
        values = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The reader's own message quotes the text around the mistake, which may be a key.
        Refuse(text, error.byte - 1, "this is not valid JSON");
    } catch (const Json::out_of_range&) {
        Refuse(text, 0, "a number is too large");
    }
    if (!values.is_object())
        Refuse(text, 0, "the file must hold one JSON object");
    return values;
}

} // namespace

// A file that cannot be read is logged and the defaults stay, but one with bad contents throws to
// the caller.
void Settings::Load() {
    const std::string path = Application::DataPath(FILE_NAME);
    std::optional<std::string> text;
    try {
        text = Files::ReadPlainFile(path, MAX_FILE_BYTES);
    } catch (const std::runtime_error& refusal) {
        Log::Error("{} is refused: {}. The game goes on without settings.", path, refusal.what());
        return;
    }
    if (!text)
        return;
    const Json values = ParseObject(*text);
    for (const auto& [key, value] : values.items()) {
        try {
            Apply(key, value);
        } catch (const std::runtime_error& error) {
            Refuse(*text, text->find('"' + key + '"'), fmt::format("\"{}\": {}", key, error.what()));
        }
    }
}

} // namespace platform
