/*
 * Pictures models one by one and copies them into a grid, each with a caption below.
 * DrawContactSheet sizes the sheet from the picture size and the number of models, and Write draws
 * the caption's letters as filled rectangles. Sheet rows count upwards from the bottom, while the
 * font counts downwards.
 */
#include "view/contact_sheet.h"

#include <fmt/format.h>
#include <stb/stb_easy_font.h>

#include <algorithm>

namespace view {
namespace {

using engine::Bitmap;
using engine::Size;

constexpr int kSheetWidth = 1600;
constexpr int kCaptionHeight = 26;

void Write(Bitmap& sheet, Size topLeft, std::string text) {
    // Must match the vertex stb_easy_font writes: three floats and four bytes of colour.
    struct Corner {
        engine::Vec3 position;
        engine::Pixel color;
    };
    std::vector<Corner> corners(text.size() * 64);
    const int bytes = static_cast<int>(corners.size() * sizeof(Corner));
    const int quads = stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), bytes);
    for (int quad = 0; quad < quads; ++quad) {
        // Corners 0 and 2 of a quad lie opposite each other, which is enough for an upright
        // rectangle.
        const Size from(corners[4 * quad].position);
        const Size to(corners[4 * quad + 2].position);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x && topLeft.x + x < sheet.size.x; ++x) {
                sheet.at(topLeft.x + x, topLeft.y - y) = engine::ToPixel({});
            }
        }
    }
}

std::string Caption(const engine::Model& model) {
    const engine::Vec3 size = model.bounds().size();
    return fmt::format("{}\n{:.1f} x {:.1f} x {:.1f}   {} tris", model.name.substr(model.name.rfind('/') + 1), size.x,
                       size.y, size.z, model.mesh.triangleCount());
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<std::string>& models, engine::Picture style) {
    const int count = static_cast<int>(models.size());
    const Size cell = Size(style.size) + Size(0, kCaptionHeight);
    // Needs at least one model, as the upper bound may not be below 1. Cells 200 wide give 8
    // columns, and 10 models then take 2 rows.
    const int columns = std::clamp(kSheetWidth / cell.x, 1, count);
    Bitmap sheet(cell * Size(columns, (count + columns - 1) / columns));
    std::ranges::fill(sheet.pixels, engine::ToPixel(style.background));
    for (int i = 0; i < count; ++i) {
        style.model = engine::Model::Named(models[i]);
        const Bitmap picture = style.ToBitmap();
        // With pictures 200 high and two rows, the sheet is 452 high; the first row's pictures
        // start at 252, the second's at 26, just above its captions.
        const Size corner(i % columns * cell.x, sheet.size.y - i / columns * cell.y - picture.size.y);
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) sheet.at(corner.x + x, corner.y + y) = picture.at(x, y);
        }
        Write(sheet, corner + Size(8, -1), Caption(*style.model));
    }
    return sheet;
}

}  // namespace view
