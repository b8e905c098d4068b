#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/model.h"

namespace engine {

/// The look of an opening in the ground at its node: a shaft, in which whatever sinks is seen to darken, and a rim.
/// Holes that overlap become one opening. It grows with its node's scale along X.
///     Hole: {diameter: 4, rim: hole_rim, tint: 22B2FF, shaftTop: 453A86, shaftBottom: 0D0A1F}
class Hole final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    float worldDiameter() const { return _diameter * node().worldScale().x; }
    void SetTint(Color tint) { _tint = tint; }

private:
    float _diameter = 1;
    ModelPtr _rim;
    std::optional<Color> _tint;
    Color _shaftTop;
    Color _shaftBottom;
};

}  // namespace engine
