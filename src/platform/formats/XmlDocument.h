#pragma once

#include "platform/formats/XmlNode.h"

#include <memory>

namespace pugi {
class xml_document;
}

namespace platform {

/// An XML document that may come from outside the game. A document type is skipped, so no entity of its own,
/// internal or external, is ever expanded.
class XmlDocument {
public:
    static constexpr int MAX_DEPTH = 64;

    XmlDocument();
    ~XmlDocument();

    /// Throws when the text is not well-formed UTF-8 XML, refers to a character that no text can hold, nests deeper
    /// than MAX_DEPTH or has too many nodes to read in a frame, and then keeps what it held.
    void Load(std::string_view text);
    /// The document itself: the parent of its one element.
    XmlNode Root() const;
    std::string ToText() const;

private:
    std::unique_ptr<pugi::xml_document> m_Document;
};

} // namespace platform
