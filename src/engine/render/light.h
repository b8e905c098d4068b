#pragma once

#include "engine/base/color.h"
#include "engine/render/drawable.h"

namespace engine {

enum class LightType { Sun, Point };

/// The sun, which shines along its node's forward axis and whose colour tints the whole scene, or a lamp at its
/// node. A camera that sees no sun gets a white one.
///     Light: {color: FFE8D0, shadowStrength: 0.8}
///     Light: {type: point, color: orange, range: 12}
class Light final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    LightType _type = LightType::Sun;
    Color _color;
    float _intensity = 1;
    float _range = 10;
    float _shadowStrength = 1;
};

}  // namespace engine
