/*
 * Draws a line as one camera-facing quad for each pair of neighbouring points, so fewer than two
 * points draw nothing.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& fields) {
    fields.Optional("width", _width).Range(0);
    fields.Optional("points", _points);
    fields.Optional("material", _material);
}

void LineRenderer::Submit(DrawList& list) const {
    if (_width <= 0) return;
    // The direction at a point runs between its neighbours, or to the only one at an end, so
    // adjoining quads share an edge.
    const auto sideAt = [&](size_t i) {
        const Vec3 along = _points[std::min(i + 1, _points.size() - 1)] - _points[i == 0 ? 0 : i - 1];
        return Normalized(glm::cross(list.view().forward(), along)) * (_width / 2);
    };
    float start = 0;
    for (size_t i = 1; i < _points.size(); ++i) {
        const Vec3 from = _points[i - 1];
        const Vec3 to = _points[i];
        // Counts the texture in widths: 3 units at width 0.5 add 6 repeats. The check for a width
        // of 0 must come before this division.
        const float end = start + glm::distance(from, to) / _width;
        list.AddQuad(_material, {{{from - sideAt(i - 1), {start, 0}, {}},
                                  {from + sideAt(i - 1), {start, 1}, {}},
                                  {to + sideAt(i), {end, 1}, {}},
                                  {to - sideAt(i), {end, 0}, {}}}});
        start = end;
    }
}

}  // namespace engine
