/*
 * Shapes rich text into a flat list of items measured in ems and breaks it into lines on demand.
 * The constructor cuts each span into runs of emoji and of other characters; letters become items
 * that point into a font, while emoji and icons index the list of icon names. Line breaks are not
 * stored, so Measure and Place each work them out again, dividing the width by the size and
 * scaling the results back up.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/utf8.h"

namespace engine {
namespace {

/// In ems. Lines are centred on the middle of their capitals.
constexpr float kCapitalMiddle = 0.365f;
// The advance is wider than the side, which leaves 0.04 ems free on both sides of an icon.
constexpr float kIconSide = 1.12f;
constexpr float kIconAdvance = 1.2f;

/// Below this come digits and signs, which the colour font also has.
constexpr char32_t kFirstEmoji = 0x231A;
// These two have no look of their own but bind or modify the emoji around them, so they must not
// end a run.
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

int64_t shapedCount = 0;

bool IsEmoji(char32_t character, const Font& emojiFont) {
    return character >= kFirstEmoji && emojiFont.Has(character);
}

/// How many characters at the front are all emoji, or all not.
size_t RunLength(std::u32string_view text, const Font& emojiFont) {
    // The text must not be empty. Its first character settles the kind of the whole run.
    const bool emoji = IsEmoji(text.front(), emojiFont);
    size_t length = 1;
    while (length < text.size() &&
           (text[length] == kJoiner || text[length] == kEmojiSelector || IsEmoji(text[length], emojiFont) == emoji)) {
        ++length;
    }
    return length;
}

}  // namespace

ShapedText::ShapedText(const std::vector<TextSpan>& spans, const Font& font, const Font& emojiFont, float lineHeight)
    : _lineHeight(lineHeight) {
    ++shapedCount;
    for (const TextSpan& span : spans) {
        if (!span.icon.empty()) AddIcon(span.icon, span);
        const std::u32string text = DecodeUtf8(span.text);
        for (std::u32string_view rest = text; !rest.empty();) {
            const std::u32string_view run = rest.substr(0, RunLength(rest, emojiFont));
            rest.remove_prefix(run.size());
            if (!IsEmoji(run.front(), emojiFont)) {
                AddLetters(run, span, font);
                continue;
            }
            const std::vector<ShapedGlyph> glyphs = emojiFont.Shape(run);
            for (size_t i = 0; i < glyphs.size(); ++i) {
                // A glyph covers the characters from its own up to the next glyph's, so glyphs at
                // 0 and 3 in a run of 4 stand for characters 0 to 2 and 3. A joined sequence thus
                // becomes one icon, named by all its characters. Of glyphs that share a character
                // only the last adds an icon. This relies on the glyphs' characters rising.
                const size_t end = i + 1 < glyphs.size() ? glyphs[i + 1].character : run.size();
                const std::u32string_view emoji = run.substr(glyphs[i].character, end - glyphs[i].character);
                if (!emoji.empty()) AddIcon(EncodeUtf8(emoji), span);
            }
        }
    }
}

int64_t ShapedText::count() {
    return shapedCount;
}

void ShapedText::AddLetters(std::u32string_view text, const TextSpan& span, const Font& font) {
    for (const ShapedGlyph& shaped : font.Shape(text)) {
        const char32_t character = text[shaped.character];
        // A hyphen allows a break only behind another character: "well-known" may split, but the
        // sign in " -5" stays with its number.
        const Break breaks = character == '\n'  ? Break::Forced
                             : character == ' ' ? Break::Space
                             : character == '-' && shaped.character > 0 && text[shaped.character - 1] != ' '
                                 ? Break::After
                                 : Break::No;
        const PlacedGlyph glyph{&font, shaped.index, shaped.offset * span.scale, span.scale, span.color};
        _items.push_back({glyph, shaped.advance * span.scale, span.scale, breaks});
    }
}

void ShapedText::AddIcon(std::string name, const TextSpan& span) {
    const Vec2 center = Vec2(kIconAdvance / 2, kCapitalMiddle) * span.scale;
    // The index is the place that the name takes when it is pushed below. The span's colour is not
    // passed on.
    const PlacedGlyph glyph{nullptr, static_cast<uint32_t>(_icons.size()), center, kIconSide * span.scale, {}};
    _items.push_back({glyph, kIconAdvance * span.scale, span.scale, Break::No});
    _icons.push_back(std::move(name));
}

ShapedText::Line ShapedText::MakeLine(std::span<const Item> items) {
    // A line without items gets scale 1, so that a blank line between two forced breaks keeps its
    // height.
    Line line{items, 0, items.empty() ? 1.f : 0.f};
    for (const Item& item : items) {
        line.width += item.advance;
        line.scale = std::max(line.scale, item.scale);
    }
    return line;
}

// Fills each line as far as it goes, with `width` in ems. With a width of 5 and advances of 1,
// "abc def" overflows at the "e": the line takes the 3 items before the space, and the next starts
// at "d" with 2 already used.
std::vector<ShapedText::Line> ShapedText::BreakLines(float width) const {
    std::vector<Line> lines;
    const std::span<const Item> items = _items;
    size_t start = 0;
    // The last chance to break: this line would end before `end`, and the next begin at `resume`.
    size_t end = 0;
    size_t resume = 0;
    float used = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Break breaks = items[i].breaks;
        used += items[i].advance;
        // The space or newline itself lies between `end` and `resume`, so it belongs to neither
        // line.
        if (breaks == Break::Space || breaks == Break::Forced) std::tie(end, resume) = std::pair(i, i + 1);
        // A space may hang over the edge without causing a break. Without a chance since `start`,
        // an overlong word just runs on.
        if (breaks == Break::Forced || (breaks != Break::Space && used > width && resume > start)) {
            lines.push_back(MakeLine(items.subspan(start, end - start)));
            start = resume;
            used = MakeLine(items.subspan(start, i + 1 - start)).width;
        }
        // Set after the overflow test, so a hyphen that does not fit goes back to an earlier
        // chance if there is one.
        if (breaks == Break::After) end = resume = i + 1;
    }
    // A newline at the very end adds no empty line.
    if (start < items.size()) lines.push_back(MakeLine(items.subspan(start)));
    return lines;
}

Vec2 ShapedText::Measure(float size, float width) const {
    Vec2 extent(0);
    for (const Line& line : BreakLines(width / size)) {
        extent = {std::max(extent.x, line.width), extent.y + line.scale * _lineHeight};
    }
    return extent * size;
}

std::vector<PlacedGlyph> ShapedText::Place(float size, float width, float align) const {
    // Alignment is within the widest line, not within `width`.
    const float blockWidth = Measure(size, width).x / size;
    std::vector<PlacedGlyph> glyphs;
    float top = 0;
    for (const Line& line : BreakLines(width / size)) {
        // Puts the middle of the capitals at half the line's height: with a line height of 1.2 and
        // scale 1, the first baseline is at -0.965 and that middle at -0.6.
        Vec2 pen((blockWidth - line.width) * align, top - line.scale * (_lineHeight / 2 + kCapitalMiddle));
        for (const Item& item : line.items) {
            // A space yields no glyph but still moves the pen.
            if (item.breaks != Break::Space) {
                PlacedGlyph& glyph = glyphs.emplace_back(item.glyph);
                glyph.position = (pen + glyph.position) * size;
                glyph.size *= size;
            }
            pen.x += item.advance;
        }
        top -= line.scale * _lineHeight;
    }
    return glyphs;
}

}  // namespace engine
