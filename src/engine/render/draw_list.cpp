/*
 * Gathers quads into one array of corners, cut into runs by material. A sprite is worked out here
 * as a quad in the world and takes the same path.
 */
#include "engine/render/draw_list.h"

namespace engine {

void DrawList::AddQuad(const Material& material, const std::array<QuadCorner, 4>& corners) {
    // Only the last run can grow, so materials A, B, A make three runs. Materials are compared by
    // address.
    if (_effects.empty() || _effects.back().material != &material) {
        _effects.push_back({.position = corners[0].position, .material = &material, .firstCorner = _corners.size()});
    }
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    _effects.back().cornerCount += corners.size();
}

void DrawList::AddSprite(const Material& material, Vec3 position, Vec2 size, float roll, Color color) {
    // The roll applies first, about the view's own forward axis, so the quad stays facing the
    // camera.
    const Quat facing = _view.rotation() * AngleAxis(roll, kForward);
    const Vec3 right = facing * kRight * (size.x / 2);
    const Vec3 up = facing * kUp * (size.y / 2);
    AddQuad(material, {{{position - right - up, {0, 0}, color},
                        {position - right + up, {0, 1}, color},
                        {position + right + up, {1, 1}, color},
                        {position + right - up, {1, 0}, color}}});
}

}  // namespace engine
