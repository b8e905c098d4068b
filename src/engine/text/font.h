#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// Lengths are in ems.
struct ShapedGlyph {
    /// 0 stands for a character that the font lacks.
    uint32_t index = 0;
    /// Where in the text it came from.
    uint32_t character = 0;
    Vec2 offset{0};
    float advance = 0;
};

/// Pixels in rows from the top down, and where they lie from the glyph's origin, in ems with Y up.
struct GlyphBitmap {
    Size size{0};
    std::vector<uint8_t> bytes;
    Vec2 min{0};
    Vec2 max{0};
};

/// A font file. It is opened on first use, and nothing here needs OpenGL.
class Font {
public:
    /// A distance field runs from 0, this many ems outside the outline, to 1 as far inside it.
    static constexpr float kFieldReach = 0.1875f;

    explicit Font(std::string file);
    ~Font();

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// For an outline font: one byte a pixel.
    GlyphBitmap DistanceField(uint32_t index) const;
    /// For a colour font: premultiplied RGBA.
    GlyphBitmap ColorBitmap(uint32_t index) const;

private:
    struct Faces;
    Faces& faces() const;

    std::string _file;
    mutable std::unique_ptr<Faces> _faces;
};

}  // namespace engine
