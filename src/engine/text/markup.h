#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// Rich text: <color=#RRGGBB>..</color>, <size=N>..</size> (or N%), <icon=coin>, <br>, and <lt> for a "<".
// Anything else in angle brackets is plain text.
namespace engine {

/// A stretch of text in one look, or one inline icon.
struct TextSpan {
    std::string text;
    std::string icon;
    std::optional<Color> color;
    /// Of the label's own size.
    float scale = 1;
};

std::vector<TextSpan> ParseMarkup(std::string_view markup, float baseSize);
/// Makes a text that a player typed safe to put into markup.
std::string EscapeMarkup(std::string_view text);
/// What is left to read without the tags and inline icons.
std::string StripMarkup(std::string_view markup);

}  // namespace engine
