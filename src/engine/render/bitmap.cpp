/*
 * Converts colours to bytes and writes bitmaps out as PNG files.
 */
#include "engine/render/bitmap.h"

#include <fmt/format.h>
#include <stb_image_write.h>

namespace engine {

Pixel ToPixel(Color color) {
    // The conversion truncates, so adding a half rounds: 0.5 becomes 127.5, then 128.
    return Pixel(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f + 0.5f);
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::vector<glm::u8vec3> rows;
    rows.reserve(pixels.size());
    // PNG rows run from the top down, the bitmap's from the bottom up.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) rows.emplace_back(at(x, y));
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, rows.data(), size.x * 3)) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

}  // namespace engine
