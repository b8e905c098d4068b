/*
 * Converts between XML text and a tree of XmlElement, with pugixml as parser and printer. Parse
 * loads a document and Read copies it node by node into elements; ToString goes the other way
 * through Write. The pugixml document lives only during the call, so the elements own all their
 * strings. Attribute values are kept as text, and the typed getters parse them on each call.
 */
#include "engine/base/xml.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

/// Stored texts nest a few levels; one that nests deeper than this is damaged, and would exhaust the stack.
constexpr int kMaxDepth = 32;

bool Read(pugi::xml_node node, XmlElement& element, int depth) {
    // The root has depth 0, so 32 levels below it are accepted; one deeper fails the whole parse.
    if (depth > kMaxDepth) return false;
    element.name = node.name();
    // Takes the first piece of text only: "a<b/>c" gives "a".
    element.text = node.child_value();
    for (const pugi::xml_attribute attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
    for (const pugi::xml_node child : node.children()) {
        // Text and comments are nodes too, and are passed over here. The new child is filled in
        // place, and the recursion adds only to that child's own list.
        if (child.type() == pugi::node_element && !Read(child, element.children.emplace_back(), depth + 1))
            return false;
    }
    return true;
}

void Write(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Written before the children, so that it is the first text node, the one Read takes.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Write(child, node);
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view xml) {
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) return std::nullopt;
    if (!Read(document.document_element(), root, 0)) return std::nullopt;
    return root;
}

std::string XmlElement::ToString() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream xml;
    // Raw format adds no line breaks or indents, and print, unlike save, writes no XML
    // declaration.
    document.print(xml, "", pugi::format_raw);
    return xml.str();
}

XmlElement& XmlElement::Set(const std::string& attribute, const FormatArgument& value) {
    // Without a pattern, so a float reads back equal. Setting an attribute again replaces its
    // value.
    attributes[attribute] = value.ToText();
    return *this;
}

std::optional<std::string> XmlElement::Text(const std::string& attribute) const {
    const std::string* value = attributes.Find(attribute);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> XmlElement::Int(const std::string& attribute) const {
    return ParseInt(Text(attribute).value_or(""));
}

std::optional<float> XmlElement::Float(const std::string& attribute) const {
    return ParseFloat(Text(attribute).value_or(""));
}

std::optional<bool> XmlElement::Bool(const std::string& attribute) const {
    const std::optional<std::string> value = Text(attribute);
    // "True" is what Set writes for a boolean. A missing attribute equals none of these texts and
    // ends at nullopt.
    if (value == "True" || value == "true") return true;
    if (value == "False" || value == "false") return false;
    return std::nullopt;
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // The first child of that name. The pointer goes stale once `children` grows or shrinks.
    return found == children.end() ? nullptr : &*found;
}

}  // namespace engine
