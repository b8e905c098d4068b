/*
 * Rasterises a glyph at its first request, packs it into a texture page in rows, and returns the
 * cached entry from then on. Letters and emoji have separate atlases and caches, which last until
 * the program ends.
 */
#include "engine/ui/draw/glyph_atlas.h"

#include "engine/text/utf8.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Keeps neighbours out of each other's smaller mipmaps.
constexpr int kGap = 8;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Letter(const Font& font, uint32_t index) {
    static GlyphAtlas atlas(false);
    // Keyed by address, so a font must stay where it is while letters are drawn from it.
    static std::map<std::pair<const Font*, uint32_t>, Entry> entries;
    const auto [entry, added] = entries.try_emplace({&font, index});
    if (added) entry->second = atlas.Store(font.DistanceField(index));
    return entry->second;
}

const GlyphAtlas::Entry& GlyphAtlas::Emoji(const std::string& emoji) {
    static GlyphAtlas atlas(true);
    static std::map<std::string, Entry> entries;
    const auto [entry, added] = entries.try_emplace(emoji);
    if (added) {
        const Font& font = Theme::Get().emojiFont();
        entry->second = atlas.Store(font.ColorBitmap(font.Shape(DecodeUtf8(emoji)).at(0).index));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.bytes.empty()) return {};
    // At x = 1000 a glyph 20 wide needs 1028 of 1024, so it starts a new row. The page is tested
    // afterwards, since the new row may not fit below.
    if (_cursor.x + bitmap.size.x + kGap > kPageSide) _cursor = {kGap, _cursor.y + std::exchange(_rowHeight, 0) + kGap};
    if (_pages.empty() || _cursor.y + bitmap.size.y + kGap > kPageSide) AddPage();

    const gl::Texture& page = _pages.back();
    page.Update(_cursor, bitmap.size, bitmap.bytes.data());
    // The glyph shader samples letters at the largest level alone, so they need no mipmaps.
    if (_colored) page.GenerateMipmaps();

    // Bitmap rows run downwards, so the glyph's lower edge has the larger y.
    const Rect uv{Vec2(_cursor.x, _cursor.y + bitmap.size.y) / float{kPageSide},
                  Vec2(_cursor.x + bitmap.size.x, _cursor.y) / float{kPageSide}};
    _cursor.x += bitmap.size.x + kGap;
    _rowHeight = std::max(_rowHeight, bitmap.size.y);
    return {&page, uv, {bitmap.min, bitmap.max}};
}

void GlyphAtlas::AddPage() {
    const std::vector<uint8_t> blank(kPageSide * kPageSide * (_colored ? 4 : 1));
    // A deque keeps older pages at their addresses, which entries point to.
    _pages.emplace_back(Size(kPageSide), _colored ? GL_RGBA8 : GL_R8, blank.data());
    _cursor = Size(kGap);
    _rowHeight = 0;
}

}  // namespace engine
