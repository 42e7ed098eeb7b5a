#pragma once

#include "engine/core/Component.h"
#include "platform/nrbf/Nrbf.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Vantor::SaveData {

/// Owns one record and its file in the data folder. `cSaveDataManager` says when to read, write and delete it.
class cSaveDataComponent : public engine::Component {
public:
    enum class eDataSyncType { NO_SYNC, SERIALIZE_WHOLE_CLASS, MANUALLY_SELECT_DATA };
    enum class eDataSyncReceivedAction { IGNORE, REPLACE_DATA_IMMEDIATLY, REPLACE_DATA_WHEN_REQUESTED };

    /// The base of every record.
    class cSaveData {
    public:
        virtual ~cSaveData() = default;

        /// One whole [MS-NRBF] stream.
        std::string Serialize() const;
        /// Throws `platform::nrbf::FormatError`, after which this record is not to be used.
        void Deserialize(std::string_view stream);
        /// The same for a stream that other bytes may follow. Answers how many follow it.
        std::size_t DeserializeLeading(std::string_view bytes);

        template <class T>
        static std::unique_ptr<T> DeepClone(const T& original) {
            auto copy = std::make_unique<T>();
            copy->Deserialize(original.Serialize());
            return copy;
        }

    protected:
        /// The name in the stream. With the members' names and order it is the file format, and never changes.
        virtual std::string_view ClassName() const = 0;
        virtual std::vector<platform::nrbf::Member> Members() = 0;
        /// Makes sense of values just read that the game could never have written.
        virtual void DropImpossibleValues() {}
    };

    const std::string& SaveKey() const { return m_SaveKey; }
    cSaveData* SaveData() const { return m_SaveData.get(); }
    void SetSaveData(std::unique_ptr<cSaveData> record) { m_SaveData = std::move(record); }
    cSaveData* DownloadedSaveData() const { return m_DownloadedSaveData.get(); }
    void SetDownloadedSaveData(std::unique_ptr<cSaveData> record);

    /// The file holds the old record or the new one, whatever happens. A failure is logged and answers false.
    bool SaveFile(const std::string& fileName);
    /// An unreadable file, or what stands in its place and is not a plain file of a record's size, leaves the record
    /// as it is, and is set aside under a name of `Files::FreeAsideName`. One
    /// that cannot be moved there stays where it is, and neither `SaveFile` nor `DeleteFile` touches it for the rest
    /// of the launch. A record with bytes after it is read, and its file is copied there, unless a copy kept aside,
    /// a plain file, already holds it.
    void LoadFile(const std::string& fileName);
    void DeleteFile(const std::string& fileName);

    /// The record's stream as Base64.
    static std::string SerializeObjectToString(const cSaveData& record);
    /// Reads a record of this component's class. Throws when the text holds anything else.
    std::unique_ptr<cSaveData> DeserializeObjectFromString(std::string_view text) const;
    static std::string GetXMLSerialisationString() { return "Can't get xml serialsation in non editor builds"; }

    /// Makes `record` this component's own. Throws std::bad_cast for one of another class.
    virtual void ObjectToSaveData(std::unique_ptr<cSaveData> record);

    /// Names the file.
    std::string m_SaveKey;

protected:
    /// A record of this component's class, with its defaults.
    virtual std::unique_ptr<cSaveData> CreateSaveData() const = 0;

    virtual void BeforeSave() {}
    virtual void AfterSave() {}
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {}
    virtual void BeforeDelete() {}
    virtual void AfterDelete() {}

    void OnCreate() override;

    /// The first component of a class becomes `instance` and gets its record; a later one destroys its whole object.
    template <class T>
    void BecomeInstance(engine::Ref<T>& instance) {
        if (instance) {
            DestroyObject();
            return;
        }
        instance = static_cast<T*>(this);
        m_SaveData = CreateSaveData();
    }

    template <class T>
    T* SaveDataAs() const {
        return m_SaveData ? &dynamic_cast<T&>(*m_SaveData) : nullptr;
    }

private:
    void DestroyObject();
    std::unique_ptr<cSaveData> ReadRecord(std::string_view stream) const;

    std::unique_ptr<cSaveData> m_SaveData;
    std::unique_ptr<cSaveData> m_DownloadedSaveData;
    bool m_HasDownloadedSaveData = false;
    /// The file holds a damaged record that could not be set aside, and a save would write over the only copy.
    bool m_LeftInPlace = false;
};

} // namespace Vantor::SaveData
