#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/render/gl.h"
#include "engine/text/font.h"
#include "engine/ui/geometry.h"

namespace engine {

/// Keeps glyphs on the graphics card, each rasterised when it is first drawn.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph without pixels.
        const gl::Texture* page = nullptr;
        /// Its `min` belongs to the bottom left of `box`.
        Rect uv;
        /// In ems from the glyph's origin.
        Rect box;
    };

    /// A distance field.
    static const Entry& Letter(const Font& font, uint32_t index);
    static const Entry& Emoji(const std::string& emoji);

private:
    explicit GlyphAtlas(bool colored) : _colored(colored) {}
    Entry Store(const GlyphBitmap& bitmap);
    void AddPage();

    bool _colored;
    std::deque<gl::Texture> _pages;
    /// Glyphs fill the last page in rows.
    Size _cursor{0};
    int _rowHeight = 0;
};

}  // namespace engine
