/*
 * Hands a light to the draw list, as the list's one sun or as a lamp at the node's position. The
 * intensity is multiplied into the colour either way.
 */
#include "engine/render/light.h"

#include "engine/render/draw_list.h"

namespace engine {

ENGINE_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("type", _type);
    fields.Optional("intensity", _intensity).Range(0);
    fields.Optional("range", _range).Range(0.01f);
    fields.Optional("shadowStrength", _shadowStrength).Range(0, 1);
}

void Light::Submit(DrawList& list) const {
    if (_type == LightType::Sun) {
        list.SetSun({node().forward(), _color * _intensity, _shadowStrength});
    } else {
        // Only the x scale counts: a range of 10 on a node scaled by 2 along x becomes 20.
        list.Add(LampDraw{node().position(), _range * node().worldScale().x, _color * _intensity});
    }
}

}  // namespace engine
