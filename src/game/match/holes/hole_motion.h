#pragma once

#include "engine/base/math.h"

namespace engine {
class Node;
}

// What all kinds of hole have in common when they move and hunt.
namespace nebrix {

class SkinView;

inline engine::Vec3 OnGround(engine::Vec3 point) {
    return {point.x, 0, point.z};
}

/// Moves a hole over the ground, as far as the arena lets it.
void MoveHole(engine::Node& hole, engine::Vec3 step);
/// One frame of driving: turns the skin towards the point, by the share `turnRate` a second, and moves that way.
void DriveTowards(engine::Node& hole, const SkinView& skin, engine::Vec3 point, float turnRate, float speed);
/// The distance from which a bot or a clone takes its target.
float BiteReach(float holeSize, float foodSize);
/// The screen effect that tells that holes may eat each other from now on; once a match.
void ShowPvpEffect();

}  // namespace nebrix
