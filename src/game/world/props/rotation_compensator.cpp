#include "engine/scene/component.h"

namespace nebrix {
namespace {

/// Turns its parent against its grandparent's heading, so that the parent keeps one heading in the world.
class RotationCompensator final : public engine::Component {
    void OnLateUpdate() override {
        engine::Node& parent = *node().parent();
        const float heading = parent.parent()->eulerAngles().y;
        parent.SetLocalRotation(engine::FromEuler({0, 360 - heading, engine::ToEuler(node().localRotation()).z}));
    }
};

ENGINE_COMPONENT(RotationCompensator);

}  // namespace
}  // namespace nebrix
