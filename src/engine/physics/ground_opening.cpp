/*
 * Lists the enabled openings in the order in which they were enabled. The last is current, so
 * disabling it hands over to the one enabled before it, or to none.
 */
#include "engine/physics/ground_opening.h"

namespace engine {
namespace {

std::vector<const GroundOpening*>& Openings() {
    static std::vector<const GroundOpening*> openings;
    return openings;
}

}  // namespace

ENGINE_COMPONENT(GroundOpening);

const GroundOpening* GroundOpening::current() {
    return Openings().empty() ? nullptr : Openings().back();
}

float GroundOpening::WorldDiameter() const {
    return _diameter * std::abs(node().worldScale().x);
}

void GroundOpening::OnEnable() {
    Openings().push_back(this);
}

void GroundOpening::OnDisable() {
    std::erase(Openings(), this);
}

}  // namespace engine
