#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/enum.h"

// Numbers to text and back, the same in every language and locale.
namespace engine {

/// One value for Format. Booleans read "True" and "False", enumerations their name.
class FormatArgument {
public:
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    template <std::same_as<bool> Flag>
    FormatArgument(Flag flag) : _value(std::string(flag ? "True" : "False")) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) FormatArgument(Integer number) : _value(static_cast<int64_t>(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum value) : _value(EnumName(value)) {}

    /// Without a pattern a float takes the shortest form that reads back equal. In a pattern such as "00", "0.0"
    /// or "0.##", '0' is a digit that always shows and '#' one that shows unless it is a trailing zero.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::string, int64_t, float, double> _value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1:00}" and "{0:0.0}" in a text that may come from design data. "{{" and "}}" are braces;
/// a placeholder without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArgument(args)...});
}

inline std::string ToText(const FormatArgument& value, std::string_view pattern = {}) {
    return value.ToText(pattern);
}

/// These accept blanks around the number and a sign; nothing when it is malformed, out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
/// For ASCII letters.
bool EqualsInAnyCase(std::string_view a, std::string_view b);
/// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine
