#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// The root of a skin's model, which is made for a hole 1 wide and placed under it.
class SkinView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("outline", _outline); }

    /// The part that turns. It lies on its face: its up axis points the way the hole goes.
    engine::Node& outline() const { return *_outline; }
    /// Makes this share of the remaining turn towards a direction on the ground, and returns the new heading.
    engine::Vec3 TurnTowards(engine::Vec3 direction, float share) const;
    /// Adds the glints that tell of an ability.
    void AddAbilityEffect() const;

private:
    engine::Ref<engine::Node> _outline;
};

}  // namespace nebrix
