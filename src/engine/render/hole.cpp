/*
 * Turns a hole's settings and its node's place into a HoleDraw for each camera's list.
 */
#include "engine/render/hole.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/draw_list.h"

namespace engine {

ENGINE_COMPONENT(Hole);

void Hole::Describe(Fields& fields) {
    fields.Optional("diameter", _diameter).Range(0);
    fields.Optional("rim", _rim);
    fields.Optional("tint", _tint);
    fields.Required("shaftTop", _shaftTop);
    fields.Required("shaftBottom", _shaftBottom);
}

void Hole::Submit(DrawList& list) const {
    HoleDraw hole{node().position(), worldDiameter() / 2, _shaftTop, _shaftBottom, {}};
    // A hole scaled down to nothing adds neither opening nor rim.
    if (hole.radius <= 0) return;
    if (_rim) {
        // Scaled by the radius, so a rim modelled at radius 1 meets the edge: diameter 4 at node
        // scale 1 scales it by 2. The node's rotation is not applied. Without a tint of its own,
        // the model's first one stays.
        hole.rim = {.model = _rim.get(),
                    .matrix = glm::scale(glm::translate(Mat4(1), hole.center), Vec3(hole.radius)),
                    .tints = {_tint.value_or(_rim->tints[0]), _rim->tints[1]},
                    .bounded = true};
    }
    list.Add(hole);
}

}  // namespace engine
