#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// Red, green, blue and alpha, 0 to 255.
using Pixel = glm::u8vec4;

Pixel ToPixel(Color color);

/// Pixels in memory, in rows from the bottom up, with premultiplied alpha.
struct Bitmap {
    Size size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Size size) : size(size), pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y)) {}

    Pixel& at(int x, int y) { return pixels[Index(x, y)]; }
    Pixel at(int x, int y) const { return pixels[Index(x, y)]; }

    /// Without the alpha. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(size.x) + static_cast<size_t>(x);
    }
};

}  // namespace engine
