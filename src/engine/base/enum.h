#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of any `enum class`, both ways, without declaring them twice. Only values from 0 to 255 are seen.
namespace engine {

struct EnumEntry {
    int value;
    std::string_view name;
};

namespace detail {

/// The compiler spells out the enumerators among the template arguments in this function's own name.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Numbers>
const char* SpellEnum(std::integer_sequence<int, Numbers...>) {
    return SpellValues<static_cast<Enum>(Numbers)...>();
}

std::vector<EnumEntry> ParseEnumSpelling(std::string_view spelling);

}  // namespace detail

/// In ascending order of value.
template <class Enum>
const std::vector<EnumEntry>& EnumEntries() {
    static const auto entries =
        detail::ParseEnumSpelling(detail::SpellEnum<Enum>(std::make_integer_sequence<int, 256>()));
    return entries;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const EnumEntry& entry : EnumEntries<Enum>()) values.push_back(static_cast<Enum>(entry.value));
    return values;
}

/// The enumerator's name, or the number for a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.value == static_cast<int>(value)) return std::string(entry.name);
    }
    return std::to_string(static_cast<int>(value));
}

/// By exact name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const EnumEntry& entry : EnumEntries<Enum>()) {
        if (entry.name == name) return static_cast<Enum>(entry.value);
    }
    return std::nullopt;
}

}  // namespace engine
