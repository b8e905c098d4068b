#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Tweens of a node's pose. The node is their target.
namespace engine {

Tween MoveTo(Node& node, Vec3 position, float seconds);
Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds);
Tween ScaleTo(Node& node, Vec3 scale, float seconds);
Tween ScaleTo(Node& node, float scale, float seconds);

/// Moves to a world position in `jumps` arcs of this height.
Tween JumpTo(Node& node, Vec3 position, float height, int jumps, float seconds);

/// Swings out by `amount` and back and forth about the present local value, dying away; `vibrato` swings a second.
Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato = 10);

/// Jitters by up to `strength` about the present local value, dying away.
Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato = 10);

}  // namespace engine
