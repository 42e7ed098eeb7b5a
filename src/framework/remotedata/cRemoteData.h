#pragma once

#include "engine/core/Component.h"
#include "platform/formats/Json.h"
#include "platform/formats/XmlDocument.h"

#include <string>

namespace Vantor::RemoteData {

/// One named data set of the content hosts, XML or JSON, on the cRemoteDataManager's object. It downloads itself when
/// its checksum changes, keeps a saved copy for the next launch, and is announced through the manager each time it
/// has been processed, changed or not.
class cRemoteData : public engine::Component {
public:
    enum class eFileType { XML = 0, JSON = 1 };
    enum class eDownloadStatus { IDLE = 0, DOWNLOADING = 1 };

    // Set in the scene

    /// The set's key in the checksum list, and its file's name on the hosts.
    std::string m_CRCName;
    eFileType m_FileType = eFileType::XML;
    bool m_SaveDownloadedFile = true;
    /// Unique among the sets.
    std::string m_SaveAsFileName = "vqdl001.dat";

    // Read by consumers

    eDownloadStatus m_DownloadStatus = eDownloadStatus::IDLE;
    /// None until Init, and for a JSON set.
    std::optional<platform::XmlDocument> m_DownloadedXml;
    std::string m_DownloadedJson;
    /// The set has been announced since Init.
    bool m_HaveProcessedData = false;

    // Downloading

    /// Loads the saved copy. The manager calls it once, at start.
    virtual void Init();
    /// True when a download has started; an unchanged set is announced at once instead.
    /// While a download runs, further requests are refused.
    bool RequestDownload(const std::string& expectedCRC);
    bool IsDownloading() const { return m_DownloadStatus == eDownloadStatus::DOWNLOADING; }
    virtual void DataHasChanged();
    virtual void DataHasNotChanged();
    virtual void RemoteDataFailed();
    void NotifyRemoteDataProcessed();
    std::string GetDownloadPath() const;
    /// The CRC-32 of a text as a signed decimal number, the form in which checksums are published and stored.
    static std::string ComputeChecksumText(std::string_view text);

    // The saved copy

    /// Throws, saying why, when an XML set is given text that is not well formed UTF-8, or a JSON set one that is not
    /// a JSON object of the set's shape, and then keeps what it held.
    void SetData(const std::string& text);
    /// A copy that is missing or unreadable clears the stored checksum, so that the set is fetched again.
    void LoadSavedFile();
    /// False when a copy was wanted and could not be written; the older copy is then untouched.
    bool SaveAsFile() const;
    std::string GetFileName() const;
    std::string GetSavedCRCValue() const;
    void SetCRCValue(const std::string& value);

    // Reading JSON

    const std::string& GetJsonString() const { return m_DownloadedJson; }
    /// Null unless the set holds a JSON object.
    platform::Json ParseJsonString() const;

    // Reading XML. `passedNode` is where to look; none means the document. What is missing gives the default, and
    // what is present but malformed gives 0 or false.

    platform::XmlNode GetNodeFromXML(const std::string& nodeName, platform::XmlNode passedNode = {}) const;
    std::string GetStringFromXml(const std::string& nodeName, platform::XmlNode passedNode,
                                 const std::string& defaultValue) const;
    int GetIntFromXml(const std::string& nodeName, platform::XmlNode passedNode, int defaultValue) const;
    float GetFloatFromXml(const std::string& nodeName, platform::XmlNode passedNode, float defaultValue) const;
    bool GetBoolFromXml(const std::string& nodeName, platform::XmlNode passedNode, bool defaultValue) const;
    std::string GetStringFromXmlAttribute(const std::string& attributeName, platform::XmlNode passedNode,
                                          const std::string& defaultValue) const;
    int GetIntFromXmlAttribute(const std::string& attributeName, platform::XmlNode passedNode, int defaultValue) const;
    float GetFloatFromXmlAttribute(const std::string& attributeName, platform::XmlNode passedNode,
                                   float defaultValue) const;

    // A listing of every value read through the element getters, for developers

    static void AddTweakableHeader(const std::string& header);
    /// Writes the listing to TweakableValues.txt in $WORKSPACE, or else two folders above the assets, and empties it.
    static void GetTweakableData();

protected:
    /// Throws, saying why, when a JSON set's object lacks the shape that its readers need.
    virtual void CheckJson(const platform::Json& /*object*/) const {}

private:
    engine::Routine Download();
    /// Logs why a download from `path` is not taken, and announces the set with what it held before.
    void Refuse(const std::string& path, std::string_view reason);
    /// A consumer's exception passes on, once the set is idle again.
    void Apply(const std::string& path, const std::string& text);
    bool KeepsSavedCopy() const { return m_SaveDownloadedFile && !m_SaveAsFileName.empty(); }

    platform::XmlNode GetBaseNode(platform::XmlNode passedNode) const;
    /// What does not parse reads as 0 or false, and is logged as the set's.
    template <class Value>
    Value ReadValue(const std::string& name, const std::string& text, std::optional<Value> (*parse)(const std::string&),
                    const char* wanted) const;
    template <class Value>
    Value ReadElement(const std::string& nodeName, platform::XmlNode passedNode, const Value& defaultValue,
                      const char* label, std::optional<Value> (*parse)(const std::string&), const char* wanted) const;

    std::string m_CRCFileExtension = ".xml";
    std::string m_ExpectedCRCValue;
    /// The checksum of a file that arrived whole in this launch and could not be used.
    std::string m_RefusedCRCValue;
};

} // namespace Vantor::RemoteData
