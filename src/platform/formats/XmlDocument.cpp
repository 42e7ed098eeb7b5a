#include "platform/formats/XmlDocument.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

struct DepthCheck final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() <= XmlDocument::MAX_DEPTH; }
};

} // namespace

XmlDocument::XmlDocument() : m_Document(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

void XmlDocument::Load(std::string_view text) {
    auto loaded = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result =
        loaded->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw std::runtime_error(std::string("Malformed XML: ") + result.description());
    if (DepthCheck check; !loaded->traverse(check))
        throw std::runtime_error("The XML nests too deeply");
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
