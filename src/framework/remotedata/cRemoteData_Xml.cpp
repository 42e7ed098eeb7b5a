/*
 * Reads typed values out of a set's downloaded XML, from elements or from attributes, with a
 * default for what is absent. The element getters go through ReadElement, which also appends the
 * default and the value read to a text shared by all sets; the attribute getters list nothing.
 * GetTweakableData writes that text to a file and empties it.
 */
#include "framework/remotedata/cRemoteData.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/formats/Json.h"
#include "platform/formats/Numbers.h"
#include "platform/formats/Texts.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;
using namespace platform;

namespace Vantor::RemoteData {
namespace {

/// Every poll lists all the values again, for as long as the game runs.
constexpr std::size_t MAX_LISTING_SIZE = std::size_t{1024} * 1024;

// Unset means that nothing was listed yet, which GetTweakableData reports instead of writing.
// Clearing the text later leaves it set.
struct sListing final : Service {
    std::optional<std::string> m_sTweakablesString;
};

void List(const std::string& text) {
    std::optional<std::string>& listing = Service::Get<sListing>().m_sTweakablesString;
    if (!listing)
        listing.emplace();
    // The size is tested before appending, so the last text goes in whole: at 1048575 characters
    // another 40 still fit, giving 1048615. Later texts are dropped until GetTweakableData clears
    // the listing.
    if (listing->size() < MAX_LISTING_SIZE)
        *listing += text;
}

template <class Value>
std::string Listed(const Value& value) {
    // Formatting a bool with fmt would give "true" in lower case.
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "True" : "False";
    else
        return fmt::format("{}", value);
}

// This and the next three share the signature that ReadValue takes as a function pointer. This one
// cannot fail, so a string is never reported as mistyped.
std::optional<std::string> AsIs(const std::string& text) {
    return text;
}

std::optional<int> AsInt(const std::string& text) {
    return ParseInt(text);
}

std::optional<float> AsFloat(const std::string& text) {
    return ParseFloat(text);
}

std::optional<bool> AsBool(const std::string& text) {
    return ParseBool(text);
}

} // namespace

// A node passed in takes precedence over the root of the downloaded document. The result is empty
// for a set that is not XML, even if a node was passed, and when there is neither a node nor a
// document.
XmlNode cRemoteData::GetBaseNode(XmlNode passedNode) const {
    if (m_FileType != eFileType::XML)
        return {};
    return passedNode || !m_DownloadedXml ? passedNode : m_DownloadedXml->Root();
}

XmlNode cRemoteData::GetNodeFromXML(const std::string& nodeName, XmlNode passedNode) const {
    return GetBaseNode(passedNode).SelectSingleNode(nodeName);
}

// Text that does not parse is reported and becomes the type's zero value, not the caller's
// default: "abc" for an int with default 5 reads as 0.
template <class Value>
Value cRemoteData::ReadValue(const std::string& name, const std::string& text,
                             std::optional<Value> (*parse)(const std::string&), const char* wanted) const {
    const std::optional<Value> value = parse(text);
    if (!value)
        ReportMistyped("the set " + Quoted(m_CRCName), Quoted(name), Quoted(text), wanted,
                       fmt::format("it reads as {}", Value{}));
    return value.value_or(Value{});
}

// An absent element gives the default. For an int "Speed" with default 5 and text 7, the two List
// calls produce "Default: 5", a tab, "New Value: 7", a tab and "- Speed"; without the element, the
// 7 is left out.
template <class Value>
Value cRemoteData::ReadElement(const std::string& nodeName, XmlNode passedNode, const Value& defaultValue,
                               const char* label, std::optional<Value> (*parse)(const std::string&),
                               const char* wanted) const {
    List("Default: " + Listed(defaultValue) + label);
    if (!GetBaseNode(passedNode))
        return defaultValue;
    const XmlNode node = GetNodeFromXML(nodeName, passedNode);
    Value value = node ? ReadValue(nodeName, node.InnerText(), parse, wanted) : defaultValue;
    List((node ? " " + Listed(value) : "") + "\t- " + nodeName + "\n");
    return value;
}

std::string cRemoteData::GetStringFromXml(const std::string& nodeName, XmlNode passedNode,
                                          const std::string& defaultValue) const {
    return ReadElement(nodeName, passedNode, defaultValue, "\tNew Value:", AsIs, "a text");
}

int cRemoteData::GetIntFromXml(const std::string& nodeName, XmlNode passedNode, int defaultValue) const {
    return ReadElement(nodeName, passedNode, defaultValue, "\tNew Value:", AsInt, "a whole number");
}

float cRemoteData::GetFloatFromXml(const std::string& nodeName, XmlNode passedNode, float defaultValue) const {
    return ReadElement(nodeName, passedNode, defaultValue, "\tNew Value: ", AsFloat, "a number");
}

bool cRemoteData::GetBoolFromXml(const std::string& nodeName, XmlNode passedNode, bool defaultValue) const {
    return ReadElement(nodeName, passedNode, defaultValue, "\tNew Value: ", AsBool, "true or false");
}

std::string cRemoteData::GetStringFromXmlAttribute(const std::string& attributeName, XmlNode passedNode,
                                                   const std::string& defaultValue) const {
    return GetBaseNode(passedNode).Attribute(attributeName).value_or(defaultValue);
}

// The attribute is looked up on the base node itself, not on a child. Absent gives the default,
// while mistyped gives 0 through ReadValue.
int cRemoteData::GetIntFromXmlAttribute(const std::string& attributeName, XmlNode passedNode, int defaultValue) const {
    const std::optional<std::string> text = GetBaseNode(passedNode).Attribute(attributeName);
    return text ? ReadValue(attributeName, *text, AsInt, "a whole number") : defaultValue;
}

float cRemoteData::GetFloatFromXmlAttribute(const std::string& attributeName, XmlNode passedNode,
                                            float defaultValue) const {
    const std::optional<std::string> text = GetBaseNode(passedNode).Attribute(attributeName);
    return text ? ReadValue(attributeName, *text, AsFloat, "a number") : defaultValue;
}

void cRemoteData::AddTweakableHeader(const std::string& header) {
    List((header == "-----Tweakable Values-----" ? "\t" : "\n") + header + "\n");
}

void cRemoteData::GetTweakableData() {
    std::optional<std::string>& listing = Service::Get<sListing>().m_sTweakablesString;
    if (!listing) {
        Log::Info("File is empty - Either Run the game or Vantor->GetTweakableData to generate file");
        return;
    }
    const char* workspace = std::getenv("WORKSPACE");
    // The path contains "..", and weakly_canonical resolves it even when the file does not exist
    // yet, where canonical would fail.
    const std::string path =
        workspace ? std::string(workspace) + "/TweakableValues.txt"
                  : std::filesystem::weakly_canonical(Assets::Path("../../TweakableValues.txt")).string();
    Files::Write(path, *listing);
    // Cleared only after the write, so an exception from Files::Write leaves the text for another
    // call.
    listing->clear();
    Log::Info("Saved Tweakable Data - {}", path);
}

} // namespace Vantor::RemoteData
