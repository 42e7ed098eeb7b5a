#include "framework/savedata/cSaveDataComponent.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/savedata/cSaveDataManager.h"
#include "platform/crypto/Base64.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace Vantor::SaveData {

using namespace engine;
namespace nrbf = platform::nrbf;

namespace {

/// Every save file names it, so it stays the same in every version of the game.
constexpr std::string_view LIBRARY_NAME = "Pellomar, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Enough of what follows a record to tell what it might be.
constexpr std::size_t SHOWN_STRAY_BYTES = 16;
/// Far more than any record that the game writes, whose arrays have fixed lengths.
constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

bool IsFinite(const nrbf::Member& member) {
    if (const auto* values = std::get_if<std::span<float>>(&member.m_Value))
        return std::all_of(values->begin(), values->end(), [](float value) { return std::isfinite(value); });
    const auto* value = std::get_if<float*>(&member.m_Value);
    return !value || std::isfinite(**value);
}

/// A copy kept aside as the log names it: beside the file, so without the folder.
std::string CopyName(const std::string& fileName, const std::string& path, const std::string& aside) {
    return fileName + aside.substr(path.size());
}

/// Whether `copy` is a file kept aside that holds `contents`. Anything may stand in its place, such as a pipe that no
/// one writes to or a link to an endless device, and only a plain file of that size is read.
bool Holds(const std::string& copy, std::string_view contents) {
    try {
        return Files::ReadPlainFile(copy, contents.size()) == contents;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Anything may stand where a record belongs, such as a pipe that no one writes to or a link to an endless device. What
/// is not a plain file of a record's size is damage, and is kept aside as any other, rather than waited on for ever.
std::string ReadRecordFile(const std::string& path) {
    try {
        return Files::ReadPlainFile(path, MAX_RECORD_BYTES).value_or("");
    } catch (const std::runtime_error& refusal) {
        throw nrbf::FormatError(refusal.what());
    }
}

void KeepStrayBytes(const std::string& fileName, std::string_view contents, std::size_t stray) {
    const std::string_view bytes = contents.substr(contents.size() - stray);
    std::string shown;
    for (const unsigned char byte : bytes.substr(0, SHOWN_STRAY_BYTES))
        shown += fmt::format(" {:02x}", byte);
    const std::string path = Application::DataPath(fileName);
    // A game closed before it saves again finds the same bytes at its next launch, and one copy of them is enough.
    const std::vector<std::string> copies = Files::AsideNames(path);
    const auto kept = std::ranges::find_if(copies, [&](const std::string& copy) { return Holds(copy, contents); });
    const bool alreadyKept = kept != copies.end();
    // A copy, since the file must still hold the record until the next save writes it again without them.
    const std::string aside = alreadyKept ? *kept : Files::FreeAsideName(path);
    try {
        if (!alreadyKept)
            Files::Write(aside, contents);
        Log::Warning("[cSaveDataComponent] {} holds {} bytes after its record, beginning{}; the record is read, and "
                     "the file is {}kept as {}",
                     fileName, stray, shown, alreadyKept ? "already " : "", CopyName(fileName, path, aside));
    } catch (const std::system_error& error) {
        Log::Warning("[cSaveDataComponent] {} holds {} bytes after its record, which is read, and cannot be kept: {}",
                     fileName, stray, error.what());
    }
}

} // namespace

std::string cSaveDataComponent::cSaveData::Serialize() const {
    // The same bindings serve reading and writing; the writer changes nothing through them.
    return nrbf::Write({LIBRARY_NAME, ClassName(), const_cast<cSaveData*>(this)->Members()});
}

void cSaveDataComponent::cSaveData::Deserialize(std::string_view stream) {
    if (DeserializeLeading(stream) > 0)
        throw nrbf::FormatError("something follows the message");
}

std::size_t cSaveDataComponent::cSaveData::DeserializeLeading(std::string_view bytes) {
    const nrbf::Record record{LIBRARY_NAME, ClassName(), Members()};
    const std::size_t length = nrbf::ReadLeading(bytes, record);
    if (!std::all_of(record.m_Members.begin(), record.m_Members.end(), IsFinite))
        throw nrbf::FormatError("a number that is not finite");
    DropImpossibleValues();
    return bytes.size() - length;
}

void cSaveDataComponent::OnCreate() {
    if (cSaveDataManager::GetInstance())
        GetObject().KeepAcrossScenes();
}

void cSaveDataComponent::DestroyObject() {
    GetObject().Destroy();
}

void cSaveDataComponent::SetDownloadedSaveData(std::unique_ptr<cSaveData> record) {
    m_DownloadedSaveData = std::move(record);
    m_HasDownloadedSaveData = m_DownloadedSaveData != nullptr;
}

bool cSaveDataComponent::SaveFile(const std::string& fileName) {
    if (m_LeftInPlace)
        return true;
    BeforeSave();
    if (!m_SaveData)
        m_SaveData = CreateSaveData();
    try {
        Files::Write(Application::DataPath(fileName), m_SaveData->Serialize());
    } catch (const std::system_error& error) {
        Log::Error("[cSaveDataComponent] {} could not be written: {}", fileName, error.what());
        return false;
    }
    AfterSave();
    return true;
}

void cSaveDataComponent::LoadFile(const std::string& fileName) {
    BeforeLoad();
    const std::string path = Application::DataPath(fileName);
    try {
        const std::string contents = ReadRecordFile(path);
        std::unique_ptr<cSaveData> record = CreateSaveData();
        const std::size_t stray = record->DeserializeLeading(contents);
        ObjectToSaveData(std::move(record));
        if (stray > 0)
            KeepStrayBytes(fileName, contents, stray);
    } catch (const nrbf::FormatError& error) {
        const std::string aside = Files::FreeAsideName(path);
        m_LeftInPlace = !Files::Rename(path, aside);
        if (m_LeftInPlace)
            Log::Error("[cSaveDataComponent] {} is unreadable ({}) and cannot be kept as {}, so it is left as it is, "
                       "and this launch does not save over it",
                       fileName, error.what(), CopyName(fileName, path, aside));
        else
            Log::Warning("[cSaveDataComponent] {} is unreadable ({}) and is kept as {}", fileName, error.what(),
                         CopyName(fileName, path, aside));
    }
    AfterLoad();
}

void cSaveDataComponent::DeleteFile(const std::string& fileName) {
    BeforeDelete();
    if (!m_LeftInPlace)
        Files::Remove(Application::DataPath(fileName));
    AfterDelete();
}

std::string cSaveDataComponent::SerializeObjectToString(const cSaveData& record) {
    return platform::Base64::Encode(platform::AsBytes(record.Serialize()));
}

std::unique_ptr<cSaveDataComponent::cSaveData>
cSaveDataComponent::DeserializeObjectFromString(std::string_view text) const {
    return ReadRecord(platform::AsText(platform::Base64::Decode(text)));
}

void cSaveDataComponent::ObjectToSaveData(std::unique_ptr<cSaveData> record) {
    const std::unique_ptr<cSaveData> ofOwnClass = CreateSaveData();
    const cSaveData& expected = *ofOwnClass;
    const cSaveData* given = record.get();
    if (!given || typeid(*given) != typeid(expected))
        throw std::bad_cast();
    m_SaveData = std::move(record);
}

std::unique_ptr<cSaveDataComponent::cSaveData> cSaveDataComponent::ReadRecord(std::string_view stream) const {
    std::unique_ptr<cSaveData> record = CreateSaveData();
    record->Deserialize(stream);
    return record;
}

} // namespace Vantor::SaveData
