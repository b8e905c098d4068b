#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A round opening in the ground, which is otherwise solid, endless and level at y 0. It follows its node's place
/// and scale. A dynamic body whose footprint diagonal is less than the diameter tips in and is carried along as it
/// falls; a larger one stays put. Only the opening enabled last is open.
class GroundOpening final : public Component {
public:
    static const GroundOpening* current();

    void Describe(Fields& fields) override { fields.Optional("diameter", _diameter).Range(0); }

    /// In the world: the node's scale along X times `diameter`.
    float WorldDiameter() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _diameter = 1;
};

}  // namespace engine
