#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

namespace platform {

/// A place in an XmlDocument, or none. It is valid until that document is loaded again or destroyed.
class XmlNode {
public:
    XmlNode() = default;
    XmlNode(std::nullptr_t) {}
    explicit XmlNode(pugi::xml_node_struct* node) : m_Node(node) {}

    explicit operator bool() const { return m_Node != nullptr; }

    /// The first node that an XPath expression selects from here; for a plain name, the first child element of
    /// that name. None when nothing matches or the expression is malformed.
    XmlNode SelectSingleNode(std::string_view xpath) const;
    /// The text of this node and its descendants, joined.
    std::string InnerText() const;
    std::optional<std::string> Attribute(std::string_view name) const;

private:
    pugi::xml_node_struct* m_Node = nullptr;
};

} // namespace platform
