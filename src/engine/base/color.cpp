/*
 * Converts colours between floats and hex digits by way of whole bytes, so a channel keeps 256
 * levels.
 */
#include "engine/base/color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/math.h"

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: "FF8000" becomes FF8000FF.
    if (text.size() == 6) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    // Clamped first, so 1.2 gives FF and not a third digit.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
