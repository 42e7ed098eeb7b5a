#include "platform/formats/XmlDocument.h"

#include "platform/formats/Texts.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

/// Every look-up by name walks the nodes, and a set is read by some hundreds of them in one frame.
constexpr int MAX_NODES = 10'000;

struct SizeCheck final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() <= XmlDocument::MAX_DEPTH && ++m_Nodes <= MAX_NODES; }

    int m_Nodes = 0;
};

} // namespace

XmlDocument::XmlDocument() : m_Document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

void XmlDocument::Load(std::string_view text) {
    // The reader takes bytes as they come, and a text that is not UTF-8 would reach the screen as question marks.
    if (!IsUtf8(text))
        throw std::runtime_error("Malformed XML: it is not UTF-8");
    auto loaded = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        loaded->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(std::string("Malformed XML: ") + result.description());
    if (SizeCheck check; !loaded->traverse(check))
        throw std::runtime_error("The XML nests too deeply or has too many nodes");
    m_Document = std::move(loaded);
}

XmlNode XmlDocument::Root() const {
    return XmlNode(m_Document->internal_object());
}

std::string XmlDocument::ToText() const {
    std::ostringstream text;
    m_Document->save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

} // namespace platform
