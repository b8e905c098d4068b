#pragma once

#include "engine/scene/component.h"
#include "game/core/animation/do_animation_segment.h"
#include "game/progression/locations.h"

namespace nebrix {

/// The mark of a location's card in the shop. It leaves out an animation segment that advertises freedom from
/// advertisements to a player who has it.
class Noads final : public engine::Component, public IAnimationChecker {
public:
    void Describe(engine::Fields& fields) override;
    bool CheckAnimationSegment() const override;
    Locations location() const { return _location; }

private:
    bool _isNoAds = true;
    Locations _location = Locations::Soon;
};

}  // namespace nebrix
