#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace engine {

/// A letter, or an inline icon when it has no font. Positions have Y up from the top left of the text's block.
struct PlacedGlyph {
    const Font* font = nullptr;
    /// Into the font, or into ShapedText::icons.
    uint32_t index = 0;
    /// A letter's origin on the baseline, an icon's centre.
    Vec2 position{0};
    /// A letter's em, an icon's side.
    float size = 0;
    std::optional<Color> color;
};

/// Rich text turned into glyphs once, to be broken into lines at any size and width.
class ShapedText {
public:
    /// Emoji come from the second font. `lineHeight` is in ems.
    ShapedText(const std::vector<TextSpan>& spans, const Font& font, const Font& emojiFont, float lineHeight);

    /// A word is never broken, so the result may be wider than `width`.
    Vec2 Measure(float size, float width) const;
    /// `align` puts shorter lines to the left (0) or right (1) of the block.
    std::vector<PlacedGlyph> Place(float size, float width, float align) const;
    /// Each an emoji or the name from an icon tag.
    const std::vector<std::string>& icons() const { return _icons; }

    /// How many texts have been shaped.
    static int64_t count();

private:
    enum class Break { No, After, Space, Forced };

    /// In ems of the whole text.
    struct Item {
        PlacedGlyph glyph;
        float advance = 0;
        float scale = 1;
        Break breaks = Break::No;
    };

    struct Line {
        std::span<const Item> items;
        float width = 0;
        float scale = 1;
    };

    void AddLetters(std::u32string_view text, const TextSpan& span, const Font& font);
    void AddIcon(std::string name, const TextSpan& span);
    std::vector<Line> BreakLines(float width) const;
    static Line MakeLine(std::span<const Item> items);

    std::vector<Item> _items;
    std::vector<std::string> _icons;
    float _lineHeight;
};

}  // namespace engine
