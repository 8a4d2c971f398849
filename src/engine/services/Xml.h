#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// An element with its attributes and child elements, as a plain value. Text and comments are not kept.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    // The root element of a document. A DataError says what is wrong and where.
    static XmlElement Parse(std::string_view document);
    // A document with this root, declared as version "1.0", encoding "utf-8", standalone "yes".
    std::string ToDocument() const;

    // Null when there is none.
    const std::string* Attribute(std::string_view attribute) const;
    void SetAttribute(std::string_view attribute, std::string value);
    // The reference holds until the next child is added.
    XmlElement& AddChild(std::string childName);
};

} // namespace Engine
