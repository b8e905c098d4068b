/*
 * Builds tweens that move, scale, punch or shake a node. Each motion is a path from a start value
 * and a progress to a new value, which Animate ties to one channel of the node through two
 * callbacks: one records the start, the other writes the path's value. Punches, shakes and jumps
 * set a linear ease because their paths already shape the motion.
 */
#include "engine/tween/motions.h"

#include <cmath>

#include "engine/base/random.h"

namespace engine {
namespace {

/// One part of a node's pose, as three numbers.
struct Channel {
    // Plain function pointers, so a Channel is cheap to copy into callbacks and its lambdas may
    // capture nothing.
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

constexpr Channel kPosition{[](const Node& node) { return node.position(); },
                            [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Channel kLocalPosition{[](const Node& node) { return node.localPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Channel kScale{[](const Node& node) { return node.localScale(); },
                         [](Node& node, Vec3 value) { node.SetLocalScale(value); }};

/// `path(start, progress)` gives the channel's value.
template <class Path>
Tween Animate(Node& node, Channel channel, float seconds, Path path) {
    // Shared, so that the second callback sees what the first recorded. Both also hold the node by
    // reference, so it must be alive whenever they run.
    const auto start = std::make_shared<Vec3>();
    return {&node,
            seconds,
            {[&node, channel, start] { *start = channel.get(node); },
             [&node, channel, start, path](float t) { channel.set(node, path(*start, t)); }}};
}

// The mix is not clamped, so an ease that overshoots carries the node past `end` and back.
Tween Slide(Node& node, Channel channel, Vec3 end, float seconds) {
    return Animate(node, channel, seconds, [end](Vec3 start, float t) { return glm::mix(start, end, t); });
}

// Half a second at a vibrato of 10 gives 5 swings; fractions are dropped, and very short motions
// still get 2.
int CountSwings(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

Tween Punch(Node& node, Channel channel, Vec3 amount, float seconds, int vibrato) {
    const auto swings = static_cast<float>(CountSwings(seconds, vibrato));
    const auto path = [=](Vec3 start, float t) {
        // Each swing is half a sine wave, and the factors behind it fade the swings out to exactly
        // 0 at t = 1. With 4 swings the first peak, at t = 0.125, reaches about 0.92 of `amount`.
        return start + amount * std::sin(t * swings * kPi) * (1 - t * t) * (1 - t / 2);
    };
    return Animate(node, channel, seconds, path).Ease(Ease::Linear);
}

Tween Shake(Node& node, Channel channel, Vec3 strength, float seconds, int vibrato) {
    // One generator serves all shakes, so each shake continues the sequence where the last one
    // stopped.
    static Random random(1);
    const int swings = CountSwings(seconds, vibrato);
    std::vector<Vec3> offsets(swings + 1);
    // The first and last offsets stay zero, so the shake begins and ends at the start value. With
    // 4 swings, the three between are scaled by 1, 0.75 and 0.5.
    for (int i = 1; i < swings; ++i) {
        const float left = 1 - static_cast<float>(i - 1) / static_cast<float>(swings);
        offsets[i] = Normalized(random.InsideUnitSphere()) * strength * left;
    }
    const auto path = [offsets, swings](Vec3 start, float t) {
        const float place = Clamp01(t) * static_cast<float>(swings);
        // At t = 1 `place` equals `swings`, and the pair after it would lie outside the list. The
        // last pair is used instead, blended fully to its end.
        const int swing = std::min(static_cast<int>(place), swings - 1);
        return start + glm::mix(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing));
    };
    return Animate(node, channel, seconds, path).Ease(Ease::Linear);
}

}  // namespace

Tween MoveTo(Node& node, Vec3 position, float seconds) {
    return Slide(node, kPosition, position, seconds);
}

Tween MoveLocalTo(Node& node, Vec3 localPosition, float seconds) {
    return Slide(node, kLocalPosition, localPosition, seconds);
}

Tween ScaleTo(Node& node, Vec3 scale, float seconds) {
    return Slide(node, kScale, scale, seconds);
}

Tween ScaleTo(Node& node, float scale, float seconds) {
    return ScaleTo(node, Vec3(scale), seconds);
}

Tween JumpTo(Node& node, Vec3 position, float height, int jumps, float seconds) {
    const auto path = [=](Vec3 start, float t) {
        // Each jump runs through 0..1 once, and the parabola peaks at `height` halfway: with 2
        // jumps, at t = 0.25. At t = 1 the fraction is 0 again, so the node lands exactly on
        // `position`. Zero or negative jumps count as one.
        const float inArc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
        return glm::mix(start, position, t) + kUp * (4 * height * inArc * (1 - inArc));
    };
    return Animate(node, kPosition, seconds, path).Ease(Ease::Linear);
}

Tween PunchScale(Node& node, Vec3 amount, float seconds, int vibrato) {
    return Punch(node, kScale, amount, seconds, vibrato);
}

Tween ShakeScale(Node& node, Vec3 strength, float seconds, int vibrato) {
    return Shake(node, kScale, strength, seconds, vibrato);
}

}  // namespace engine
