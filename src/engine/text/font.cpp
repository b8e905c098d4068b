/*
 * Shapes text with HarfBuzz and rasterises single glyphs with FreeType, both from one file that is
 * opened on first use. Shape returns glyph indices with offsets and advances in ems; DistanceField
 * and ColorBitmap take such an index and place their bitmaps in ems too, so the results fit
 * together at any text size. Both draw through Render into the face's single glyph slot, and copy
 * the pixels out before the next glyph replaces them.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "engine/base/error.h"
#include "engine/text/distance_field.h"

namespace engine {
namespace {

constexpr int kFieldPixelsPerEm = 64;
/// Outlines are rasterised this much finer than the field.
constexpr int kOversampling = 3;

/// Some fonts class signs such as the middle dot as marks, which the shaper then sets without width: only a combining
/// mark may sit on the letter before it, and line breaks and other invisible characters stay without width.
hb_position_t Advance(hb_font_t* font, const hb_glyph_info_t& info, const hb_glyph_position_t& place,
                      std::u32string_view text) {
    // For UTF-32 input a cluster is an index into the text, which is what allows the lookup below.
    if (place.x_advance != 0 || info.cluster >= text.size()) return place.x_advance;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), text[info.cluster])) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return 0;
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        default: return hb_font_get_glyph_h_advance(font, info.codepoint);
    }
}

// Turns a pixel size and a top left corner, with y pointing up, into a box in ems. At 64 pixels
// per em, 32 x 64 pixels with the corner at (0, 48) span (0, -0.25) to (0.5, 0.75).
GlyphBitmap Placed(Size size, Vec2 topLeft, float pixelsPerEm) {
    const Vec2 corner = topLeft / pixelsPerEm;
    const Vec2 extent = Vec2(size) / pixelsPerEm;
    return {size, {}, {corner.x, corner.y - extent.y}, {corner.x + extent.x, corner.y}};
}

}  // namespace

/// HarfBuzz shapes and FreeType rasterises.
struct Font::Faces {
    explicit Faces(const std::string& file) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &raster) != 0) {
            // The destructor does not run when the constructor throws, so the library has to be
            // released here.
            FT_Done_FreeType(library);
            throw FatalError("cannot read the font " + file);
        }
        if (FT_HAS_FIXED_SIZES(raster)) {
            // A face with embedded bitmaps uses the first of its sizes; ColorBitmap therefore asks
            // the face for its pixels per em instead of assuming the value below.
            FT_Select_Size(raster, 0);
        } else {
            FT_Set_Pixel_Sizes(raster, 0, kFieldPixelsPerEm * kOversampling);
        }
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        // The font takes its own reference to the face, and the face to the blob, so the local
        // ones can be dropped below. A new font's scale is its units per em, which is why Shape
        // divides by `unitsPerEm`.
        shaper = hb_font_create(face);
        unitsPerEm = static_cast<float>(hb_face_get_upem(face));
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    Faces(const Faces&) = delete;
    ~Faces() {
        hb_font_destroy(shaper);
        // Closes the face opened from this library as well.
        FT_Done_FreeType(library);
    }

    /// Null when the glyph has no pixels.
    FT_GlyphSlot Render(uint32_t index, int flags) const {
        // The slot belongs to the face and is overwritten by the next load. A space loads well but
        // has an empty bitmap, and so gives null too.
        const bool loaded = FT_Load_Glyph(raster, index, FT_LOAD_RENDER | flags) == 0;
        return loaded && raster->glyph->bitmap.width > 0 && raster->glyph->bitmap.rows > 0 ? raster->glyph : nullptr;
    }

    FT_Library library = nullptr;
    FT_Face raster = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;
};

Font::Font(std::string file) : _file(std::move(file)) {}
Font::~Font() = default;

Font::Faces& Font::faces() const {
    // An unreadable file thus throws on first use, not when the Font is constructed.
    if (!_faces) _faces = std::make_unique<Faces>(_file);
    return *_faces;
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t index = 0;
    return hb_font_get_nominal_glyph(faces().shaper, character, &index);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    // char32_t and uint32_t are distinct types, so the text is copied rather than its pointer
    // cast.
    const std::vector<uint32_t> codes(text.begin(), text.end());
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), 0, -1);
    // Set before the guess below, which fills in only what is unset: script and language are
    // guessed, the direction stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(faces().shaper, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = faces().unitsPerEm;
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // Ligatures and removed characters make the glyph count differ from the text's length; the
        // cluster leads back to the character.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          static_cast<float>(Advance(faces().shaper, infos[i], places[i], text)) / em});
    }
    return glyphs;
}

GlyphBitmap Font::DistanceField(uint32_t index) const {
    // Hinting would bend the outline to the pixel grid of this one size, while the field is drawn
    // at many.
    const FT_GlyphSlot slot = faces().Render(index, FT_LOAD_NO_HINTING);
    if (!slot) return {};
    constexpr int kReach = static_cast<int>(kFieldReach * kFieldPixelsPerEm);
    constexpr int kMargin = kReach * kOversampling;
    const Size inked(slot->bitmap.width, slot->bitmap.rows);
    // Rounds up, so that a partly filled block still gets a field pixel: 50 inked pixels give (50
    // + 2) / 3 = 17, plus the reach on both sides. `fine` is then an exact multiple of the
    // oversampling.
    const Size size = (inked + kOversampling - 1) / kOversampling + 2 * kReach;
    const Size fine = size * kOversampling;

    std::vector<uint8_t> coverage(fine.x * fine.y);
    for (int y = 0; y < inked.y; ++y) {
        // Rows in the slot lie `pitch` bytes apart, which may exceed their width. The margin
        // around the ink stays 0, leaving room for the field to fade out.
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, inked.x, &coverage[(y + kMargin) * fine.x + kMargin]);
    }
    // The margin moves the corner left and up, still in fine pixels; the next line brings it to
    // field pixels.
    const Vec2 topLeft(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin);
    GlyphBitmap bitmap = Placed(size, topLeft / static_cast<float>(kOversampling), kFieldPixelsPerEm);
    bitmap.bytes = MakeDistanceField(coverage, fine, kOversampling, kMargin);
    return bitmap;
}

GlyphBitmap Font::ColorBitmap(uint32_t index) const {
    const FT_GlyphSlot slot = faces().Render(index, FT_LOAD_COLOR);
    // A glyph without colour is rendered in another pixel mode and gives an empty bitmap.
    if (!slot || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    const Size size(slot->bitmap.width, slot->bitmap.rows);
    GlyphBitmap bitmap = Placed(size, Vec2(slot->bitmap_left, slot->bitmap_top), faces().raster->size->metrics.y_ppem);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* bgra = slot->bitmap.buffer + y * slot->bitmap.pitch + 4 * x;
            // Swaps blue and red, so 10 20 30 255 becomes 30 20 10 255. FreeType's colours are
            // premultiplied by alpha and stay so.
            bitmap.bytes.insert(bitmap.bytes.end(), {bgra[2], bgra[1], bgra[0], bgra[3]});
        }
    }
    return bitmap;
}

}  // namespace engine
