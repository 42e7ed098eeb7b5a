#include "framework/remotedata/cRemoteData.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/Crc32.h"
#include "platform/formats/Texts.h"
#include "platform/net/HttpRequest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

// A saved copy starts with its length, seven bits to a byte and the lowest first.
constexpr unsigned LENGTH_BITS = 7;
constexpr unsigned LENGTH_MASK = 0x7f;
constexpr unsigned MORE_FOLLOWS = 0x80;
constexpr std::size_t MAX_LENGTH_BYTES = 5;

std::string WithLengthPrefix(const std::string& text) {
    std::string file;
    std::size_t length = text.size();
    for (; length > LENGTH_MASK; length >>= LENGTH_BITS)
        file += static_cast<char>((length & LENGTH_MASK) | MORE_FOLLOWS);
    return file + static_cast<char>(length) + text;
}

std::string WithoutLengthPrefix(const std::string& file) {
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < std::min(file.size(), MAX_LENGTH_BYTES); ++i) {
        const auto byte = static_cast<std::uint8_t>(file[i]);
        length |= std::uint64_t{byte & LENGTH_MASK} << (LENGTH_BITS * i);
        if ((byte & MORE_FOLLOWS) == 0) {
            if (length > file.size() - (i + 1))
                break;
            return file.substr(i + 1, length);
        }
    }
    throw std::runtime_error("The file is shorter than it says");
}

std::string ChecksumKey(const std::string& crcName) {
    return "m_Prefs_" + crcName;
}

} // namespace

void cRemoteData::Init() {
    m_HaveProcessedData = false;
    m_CRCFileExtension = m_FileType == eFileType::JSON ? ".json" : ".xml";
    if (m_FileType == eFileType::XML && !m_DownloadedXml)
        m_DownloadedXml.emplace();
    LoadSavedFile();
}

bool cRemoteData::RequestDownload(const std::string& expectedCRC) {
    if (IsDownloading())
        return false;
    if (expectedCRC == GetSavedCRCValue()) {
        DataHasNotChanged();
        return false;
    }
    if (expectedCRC == m_RefusedCRCValue) {
        // The same file again, and it was said once why it cannot be used.
        RemoteDataFailed();
        return false;
    }
    m_ExpectedCRCValue = expectedCRC;
    StartRoutine(Download());
    return true;
}

Routine cRemoteData::Download() {
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const std::string path = GetDownloadPath();
    const HttpRequest request(cRemoteDataManager::m_Instance->MakeRequestAddress(path));
    while (!request.IsDone())
        co_await NextFrame{};
    const HttpResponse& response = request.GetResponse();
    if (!request.Succeeded()) {
        Refuse(path, fmt::format("the download failed ({})", response.m_Error));
    } else if (const std::string checksum = ComputeChecksumText(response.m_Body); checksum != m_ExpectedCRCValue) {
        Refuse(path, fmt::format("CRC Mismatch: the file's checksum is {}, and the checksum list gives {}", checksum,
                                 m_ExpectedCRCValue));
    } else {
        Apply(path, response.m_Body);
    }
}

void cRemoteData::Refuse(const std::string& path, std::string_view reason) {
    // A root may come from a host, at any length.
    Log::Error("Remote data: the set \"{}\" from {} is refused: {}. The copy held is kept.", m_CRCName, Quoted(path),
               reason);
    RemoteDataFailed();
}

void cRemoteData::Apply(const std::string& path, const std::string& text) {
    try {
        SetData(text);
    } catch (const std::runtime_error& error) {
        // What was held is untouched, so the consumers hear of it again, as after any failed download. The file
        // matched its checksum, so asking for it again would only bring the same bytes.
        m_RefusedCRCValue = m_ExpectedCRCValue;
        Refuse(path, error.what());
        return;
    }
    const bool saved = SaveAsFile();
    if (saved)
        Prefs::Delete(ChecksumKey(m_CRCName)); // It was the checksum of the copy that has just been replaced.
    try {
        DataHasChanged();
    } catch (...) {
        // A consumer's own fault, which the engine reports. No checksum is stored, so the next poll tries again.
        m_DownloadStatus = eDownloadStatus::IDLE;
        Prefs::Save();
        throw;
    }
    if (saved)
        SetCRCValue(m_ExpectedCRCValue);
    Prefs::Save();
}

void cRemoteData::DataHasChanged() {
    NotifyRemoteDataProcessed();
}

void cRemoteData::DataHasNotChanged() {
    NotifyRemoteDataProcessed();
}

void cRemoteData::RemoteDataFailed() {
    NotifyRemoteDataProcessed();
}

void cRemoteData::NotifyRemoteDataProcessed() {
    m_DownloadStatus = eDownloadStatus::IDLE;
    cRemoteDataManager::m_Instance->NotifyRemoteDataProcessed(*this, m_CRCName);
    m_HaveProcessedData = true;
}

std::string cRemoteData::GetDownloadPath() const {
    return cRemoteDataManager::m_Instance->GetComponentPath() + m_CRCName + m_CRCFileExtension;
}

std::string cRemoteData::ComputeChecksumText(std::string_view text) {
    return std::to_string(static_cast<std::int32_t>(Crc32().ComputeChecksum(AsBytes(text))));
}

void cRemoteData::SetData(const std::string& text) {
    if (m_FileType == eFileType::JSON) {
        // Every reader of a JSON set looks for an object, so anything else, such as a text cut short, would only
        // put the good copy out of use.
        std::string problem;
        const platform::Json object = ParseJsonObject(text, problem);
        if (object.is_null())
            throw std::runtime_error(problem);
        CheckJson(object);
        m_DownloadedJson = text;
    } else
        (m_DownloadedXml ? *m_DownloadedXml : m_DownloadedXml.emplace()).Load(text);
}

void cRemoteData::LoadSavedFile() {
    if (!KeepsSavedCopy())
        return;
    if (!Files::Exists(GetFileName())) {
        SetCRCValue("");
        return;
    }
    try {
        if (const std::string text = WithoutLengthPrefix(Files::Read(GetFileName()).value_or("")); !text.empty())
            SetData(text);
    } catch (const std::runtime_error& error) {
        Log::Error("Error trying to load saved downloaded file {} of the set \"{}\": {}. The set is downloaded again.",
                   GetFileName(), m_CRCName, error.what());
        SetCRCValue("");
    }
}

bool cRemoteData::SaveAsFile() const {
    if (!KeepsSavedCopy())
        return true;
    try {
        if (m_FileType == eFileType::JSON)
            Files::Write(GetFileName(), WithLengthPrefix(m_DownloadedJson));
        else
            Files::Write(GetFileName(), m_DownloadedXml ? WithLengthPrefix(m_DownloadedXml->ToText()) : "");
        return true;
    } catch (const std::system_error&) {
        Log::Error("Error trying to save downloaded file");
        return false;
    }
}

std::string cRemoteData::GetFileName() const {
    return Application::DataPath(m_SaveAsFileName);
}

std::string cRemoteData::GetSavedCRCValue() const {
    return Prefs::GetString(ChecksumKey(m_CRCName));
}

void cRemoteData::SetCRCValue(const std::string& value) {
    Log::Info("Setting CRC value to: {}", value);
    Prefs::SetString(ChecksumKey(m_CRCName), value);
}

platform::Json cRemoteData::ParseJsonString() const {
    platform::Json object = ParseJson(m_FileType == eFileType::JSON ? m_DownloadedJson : "");
    if (!object.is_object())
        return nullptr;
    return object;
}

} // namespace Vantor::RemoteData
