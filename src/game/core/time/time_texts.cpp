/*
 * Writes dates and time spans as a single XML element with one whole-number attribute per part,
 * and reads them back. Both directions share the same attribute tables, so a text written here can
 * be read here. Reading gives no value when the text does not parse or a part is missing.
 */
#include "game/core/time/time_texts.h"

#include <array>
#include <tuple>

#include "engine/base/xml.h"

namespace nebrix {
namespace {

// The order must match the values written below and the parameters of FromParts, since parts are
// paired by position alone.
constexpr std::array kDateAttributes{"Y", "M", "D", "h", "m", "sc", "ms"};
constexpr std::array kSpanAttributes{"D", "h", "m", "sc", "ms"};

template <size_t N>
std::string WriteElement(const char* name, const std::array<const char*, N>& attributes,
                         const std::array<int, N>& values) {
    engine::XmlElement element{name};
    for (size_t i = 0; i < N; ++i) element.Set(attributes[i], values[i]);
    return element.ToString();
}

// The element's name is not checked, only its attributes.
template <size_t N>
std::optional<std::array<int, N>> ReadElement(std::string_view text, const std::array<const char*, N>& attributes) {
    const auto element = engine::XmlElement::Parse(text);
    if (!element) return std::nullopt;
    std::array<int, N> values;
    for (size_t i = 0; i < N; ++i) {
        const auto value = element->Int(attributes[i]);
        // One unreadable part rejects the whole text, so the array is never returned half filled.
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return values;
}

}  // namespace

std::string DateTimeExtension::ToXMLString(engine::DateTime date) {
    return WriteElement(
        "DateTime", kDateAttributes,
        {date.year(), date.month(), date.day(), date.hour(), date.minute(), date.second(), date.millisecond()});
}

std::optional<engine::DateTime> DateTimeExtension::TryConvertToDateTime(std::string_view text) {
    const auto parts = ReadElement(text, kDateAttributes);
    // FromParts yields an optional here, so it can still turn down numbers that were read
    // correctly.
    return parts ? std::apply(engine::DateTime::FromParts, *parts) : std::nullopt;
}

std::string TimeSpanExtension::ToXMLString(engine::TimeSpan span) {
    return WriteElement("TimeSpan", kSpanAttributes,
                        {span.days(), span.hours(), span.minutes(), span.seconds(), span.milliseconds()});
}

std::optional<engine::TimeSpan> TimeSpanExtension::TryConvertToTimeSpan(std::string_view text) {
    const auto parts = ReadElement(text, kSpanAttributes);
    if (!parts) return std::nullopt;
    // The array is unpacked into five arguments, from days to milliseconds.
    return std::apply(engine::TimeSpan::FromParts, *parts);
}

}  // namespace nebrix
