#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/text_format.h"

namespace engine {

/// An XML element, the form in which composite values are stored as text.
struct XmlElement {
    std::string name;
    OrderedMap<std::string, std::string> attributes{};
    std::vector<XmlElement> children{};
    std::string text{};

    /// Nothing when the text is not well formed.
    static std::optional<XmlElement> Parse(std::string_view xml);
    /// On one line, attributes in the order they were set.
    std::string ToString() const;

    XmlElement& Set(const std::string& attribute, const FormatArgument& value);
    /// Nothing when the attribute is missing or of another form.
    std::optional<std::string> Text(const std::string& attribute) const;
    std::optional<int> Int(const std::string& attribute) const;
    std::optional<float> Float(const std::string& attribute) const;
    std::optional<bool> Bool(const std::string& attribute) const;

    const XmlElement* Child(std::string_view childName) const;
};

}  // namespace engine
