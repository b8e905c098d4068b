#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/core/animation/curves_presets.h"

namespace engine {
class Label;
}

namespace nebrix {

/// A "+N" that stands in the scene, floats up the screen and removes itself.
class AddScoreView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetText(std::string_view text);
    void SetScale(float scale) { node().SetLocalScale(engine::Vec3(scale)); }

private:
    void OnStart() override { StartRoutine(Fly()); }
    engine::Routine Fly();

    engine::Ref<engine::Label> _text;
    /// World units in a sixtieth of a second.
    float _startVelocity = 0;
    float _endVelocity = 0;
    float _lifetime = 1;
    CurveDropDown _velocityCurve;
};

}  // namespace nebrix
