#include "engine/services/Xml.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Json.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace Engine {

namespace {

// Elements are copied and destroyed recursively.
constexpr int DeepestNesting = 200;

XmlElement Read(pugi::xml_node node, int depth)
{
    // The root has depth 0, so depth 200 still passes and 201 throws, before any deeper recursion.
    if (depth > DeepestNesting)
        throw DataError("The XML is nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    // pugixml lists text and other nodes as children too; they are skipped here.
    for (const pugi::xml_node child : node)
        if (child.type() == pugi::node_element)
            element.children.push_back(Read(child, depth + 1));
    return element;
}

void Write(const XmlElement& element, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes)
        node.append_attribute(name.c_str()) = value.c_str();
    for (const XmlElement& child : element.children)
        Write(child, node);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document)
{
    pugi::xml_document parsed;
    if (const auto result = parsed.load_buffer(document.data(), document.size()); !result) {
        const auto line = 1 + std::ranges::count(document.substr(0, result.offset), '\n');
        throw DataError(Format("line {0}: {1}", line, result.description()));
    }
    return Read(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const
{
    pugi::xml_document document;
    // Appended before the root, since nodes are printed in the order in which they stand.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    declaration.append_attribute("standalone") = "yes";
    Write(*this, document);

    std::ostringstream text;
    document.save(text, "  ");
    return std::move(text).str();
}

const std::string* XmlElement::Attribute(std::string_view attribute) const
{
    // Names are compared with case, and the first match wins.
    for (const auto& [key, value] : attributes)
        if (key == attribute)
            return &value;
    return nullptr;
}

void XmlElement::SetAttribute(std::string_view attribute, std::string value)
{
    const auto old = std::ranges::find(attributes, attribute, [](const auto& pair) { return pair.first; });
    // A known attribute keeps its place and a new one goes to the end.
    if (old != attributes.end())
        old->second = std::move(value);
    else
        attributes.emplace_back(attribute, std::move(value));
}

XmlElement& XmlElement::AddChild(std::string childName)
{
    return children.emplace_back(XmlElement{std::move(childName)});
}

} // namespace Engine
