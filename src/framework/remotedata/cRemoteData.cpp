#include "framework/remotedata/cRemoteData.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "framework/remotedata/cRemoteDataManager.h"
#include "framework/util/Crc32.h"
#include "platform/net/HttpRequest.h"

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
    m_ExpectedCRCValue = expectedCRC;
    StartRoutine(Download());
    return true;
}

Routine cRemoteData::Download() {
    m_DownloadStatus = eDownloadStatus::DOWNLOADING;
    const HttpRequest request(cRemoteDataManager::m_Instance->MakeRequestAddress(GetDownloadPath()));
    while (!request.IsDone())
        co_await NextFrame{};
    const std::string& text = request.GetResponse().m_Body;
    if (request.Succeeded() && ComputeChecksumText(text) == m_ExpectedCRCValue)
        Apply(text);
    else
        RemoteDataFailed();
}

void cRemoteData::Apply(const std::string& text) {
    try {
        SetData(text);
        const bool saved = SaveAsFile();
        if (saved)
            Prefs::Delete(ChecksumKey(m_CRCName)); // It was the checksum of the copy that has just been replaced.
        DataHasChanged();
        if (saved)
            SetCRCValue(m_ExpectedCRCValue);
    } catch (const std::exception&) {
        // The checksum was not stored, so the next poll tries again.
        m_DownloadStatus = eDownloadStatus::IDLE;
    }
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
    if (m_FileType == eFileType::JSON)
        m_DownloadedJson = text;
    else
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
    } catch (const std::runtime_error&) {
        Log::Error("Error trying to load saved downloaded file");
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
