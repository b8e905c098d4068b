#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The axis, in its own space, about which a falling thing tumbles towards a point. It is not of unit length.
engine::Vec3 TumbleAxis(const engine::Node& thing, engine::Vec3 towards);

/// Falls without end, tumbling towards its target; without one, by its heading alone.
class SlerpToLookAt final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override { _direction = TumbleAxis(node(), _target ? _target->position() : node().position()); }
    void OnUpdate() override;

    engine::Ref<engine::Node> _target;
    /// Units and degrees a second.
    float _fallSpeed = 8;
    float _spinSpeed = 250;

    engine::Vec3 _direction{0};
};

}  // namespace nebrix
