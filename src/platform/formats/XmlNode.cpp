/*
 * Wraps the stored raw pointer in a pugixml handle for each query, so a node owns nothing of the
 * tree.
 */
#include "platform/formats/XmlNode.h"

#include <pugixml.hpp>

namespace platform {

XmlNode XmlNode::SelectSingleNode(std::string_view xpath) const {
    try {
        return XmlNode(pugi::xml_node(m_Node).select_node(std::string(xpath).c_str()).node().internal_object());
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

std::string XmlNode::InnerText() const {
    return pugi::xpath_query("string(.)").evaluate_string(pugi::xml_node(m_Node));
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const pugi::xml_attribute attribute = pugi::xml_node(m_Node).attribute(std::string(name).c_str());
    // An attribute that is present but blank gives an empty string; a missing one gives nothing.
    if (!attribute)
        return std::nullopt;
    return attribute.value();
}

} // namespace platform
