#pragma once

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace nebrix {

/// A coin that stands in the location and spins. Swallowed, it flies to the counter.
class ZintFoodComponent final : public engine::Component {
public:
    /// With its price.
    engine::Signal<int> onEat;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnEat();

    /// The model alone turns, so that the collider stays at rest.
    engine::Ref<engine::Node> _body;
    /// In degrees a second.
    float _minRotationSpeed = 0;
    float _maxRotationSpeed = 0;
    float _rotationSpeed = 0;
    int _price = 0;
};

}  // namespace nebrix
