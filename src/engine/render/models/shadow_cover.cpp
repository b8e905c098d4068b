/*
 * Draws a part's triangles into one square grid of dots for each sun, after Project has slanted
 * their corners by height and scaled them so that the whole model fits the grid.
 */
#include "engine/render/models/shadow_cover.h"

#include "engine/render/models/polygon.h"

namespace engine {
namespace {

/// Along each axis, for each unit of height.
constexpr float kSlant = 0.5f;

}  // namespace

ShadowCover::Dots ShadowCover::Of(const Mesh& part) const {
    Dots dots;
    Polygon triangle(3);
    for (int sun = 0; sun < kSuns; ++sun) {
        for (size_t first = 0; first < part.indices().size(); first += 3) {
            for (size_t i = 0; i < 3; ++i)
                triangle[i] = Project(part.vertices()[part.indices()[first + i]].position, sun);
            // Rounding picks the dots whose centres can lie inside: a span from 2.3 to 4.6 gives
            // dots 2, 3 and 4. The limits of 0 and kSide keep the index within the bitset.
            const Size min = glm::max(glm::round(glm::min(glm::min(triangle[0], triangle[1]), triangle[2])), 0.f);
            const Size max =
                glm::min(Size(glm::round(glm::max(glm::max(triangle[0], triangle[1]), triangle[2]))), kSide);
            for (int y = min.y; y < max.y; ++y) {
                for (int x = min.x; x < max.x; ++x) {
                    // Contains expects clockwise corners, so a triangle that projects the other
                    // way round sets no dots.
                    if (Contains(triangle, Vec2(x, y) + 0.5f)) dots.set((sun * kSide + y) * kSide + x);
                }
            }
        }
    }
    return dots;
}

Vec2 ShadowCover::Project(Vec3 point, int sun) const {
    const Vec3 offset = point - _model.center();
    const Vec3 size = _model.size();
    const Vec2 slant(sun % 2 == 0 ? kSlant : -kSlant, sun / 2 == 0 ? kSlant : -kSlant);
    // The slant widens the shadow: a model 2 wide and 4 high needs 2 + 4 * .5 = 4. The lower limit
    // avoids a division by zero for a model without any extent.
    const Vec2 extent = glm::max(Vec2(size.x, size.z) + size.y * kSlant, 1e-3f);
    return ((Vec2(offset.x, offset.z) + slant * offset.y) / extent + 0.5f) * static_cast<float>(kSide);
}

}  // namespace engine
