/*
 * Measures, for each pixel, the squared distance to the shape and to its surroundings, then turns
 * the difference of the roots into a byte. The distances come from running Spread down the columns
 * and then along the rows, which works because squared distances add up over the axes.
 */
#include "engine/text/distance_field.h"

#include <cmath>

namespace engine {
namespace {

// Marks a pixel with no coverage of its own. Spread skips such values, and a line made up of them
// stays unchanged.
constexpr float kFar = 1e10f;

/// Replaces each of `count` values by the least sum of another and the squared distance to it: the lower envelope of
/// one parabola for each.
void Spread(float* values, int count, int stride) {
    struct Parabola {
        int vertex;
        float height;
        float from;
    };
    // Ordered by `from`, the place where each parabola becomes the lowest. The first keeps
    // -infinity, which no crossing undercuts, so it is never popped.
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{i, values[i * stride], -kInfinity};
        if (next.height >= kFar) continue;
        for (; !envelope.empty(); envelope.pop_back()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: vertex 0 at height 0 and vertex 2 at height 4 meet at
            // (4 - 0 + 4 - 0) / 4 = 2. If that is not right of last.from, the last one is lowest
            // nowhere and goes.
            next.from = (next.height - last.height + i * i - last.vertex * last.vertex) / (2.f * (i - last.vertex));
            if (next.from > last.from) break;
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    for (int i = 0; i < count && !envelope.empty(); ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].from < i) ++lowest;
        const int distance = i - envelope[lowest].vertex;
        // Overwriting in place does no harm, since the envelope has its own copies of the heights.
        values[i * stride] = envelope[lowest].height + distance * distance;
    }
}

/// The squared distance from each pixel to the shape, or to what is not the shape.
std::vector<float> SquaredDistances(std::span<const uint8_t> coverage, Size size, bool toShape) {
    std::vector<float> grid;
    grid.reserve(coverage.size());
    for (const uint8_t byte : coverage) {
        const float covered = (toShape ? byte : 255 - byte) / 255.f;
        // Takes the edge to run where coverage is one half: byte 51 is 0.2 covered, so the edge is
        // 0.3 pixels away and 0.09 is stored. Half or more gives 0.
        const float gap = std::max(0.f, 0.5f - covered);
        grid.push_back(covered == 0 ? kFar : gap * gap);
    }
    for (int x = 0; x < size.x; ++x) Spread(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y) Spread(&grid[y * size.x], size.x, 1);
    return grid;
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, Size size, int shrink, float reach) {
    const std::vector<float> outside = SquaredDistances(coverage, size, true);
    const std::vector<float> inside = SquaredDistances(coverage, size, false);
    std::vector<uint8_t> field;
    // Starts in the middle of a block: with `shrink` 3 it samples pixels 1, 4, 7 and so on.
    for (int y = shrink / 2; y < size.y; y += shrink) {
        for (int x = shrink / 2; x < size.x; x += shrink) {
            const float depth = std::sqrt(inside[y * size.x + x]) - std::sqrt(outside[y * size.x + x]);
            // With `reach` 4, a depth of 2 gives 0.5 + 0.25 = 0.75 and byte 191, depth 0 gives
            // 128, and -4 or less gives 0.
            field.push_back(static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2 * reach)))));
        }
    }
    return field;
}

}  // namespace engine
