/*
 * Computes eases and keyframe curves. Each family has only its In form, which Evaluate mirrors for
 * Out and InOut. A Curve loads from a list of keys, a constant or an ease's name, the last being
 * sampled into keys. Slopes that are not given are worked out from the neighbouring keys, so this
 * happens in a second pass once all keys are there.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text_format.h"

namespace engine {
namespace {

/// In the order of Ease, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

// Four parabolas that meet at 1: at t = 1 / 2.75 the first gives 1 * 1 and the second 0.5 * 0.5 +
// 0.75.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float floor) {
        const float fromCentre = t * kSpan - centre;
        return fromCentre * fromCentre + floor;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// Expects t within 0..1, as Circ has no real root beyond 1. Expo and Elastic do not quite reach 0
// at the start, which Evaluate covers by treating the ends itself.
float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

// The first and last key stand in for their missing neighbour, so the slope there is one-sided. A
// lone key is compared with itself and gets 0 instead of a division by zero.
float SlopeThroughNeighbours(const std::vector<Curve::Key>& keys, size_t index) {
    const Curve::Key& before = keys[index == 0 ? 0 : index - 1];
    const Curve::Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
}

Curve Sample(Ease ease) {
    constexpr int kSteps = 48;
    std::vector<Curve::Key> keys;
    // Includes both ends, which makes 49 keys.
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        keys.push_back({t, Evaluate(ease, t)});
    }
    for (size_t i = 0; i < keys.size(); ++i) keys[i].slopeIn = keys[i].slopeOut = SlopeThroughNeighbours(keys, i);
    return Curve(std::move(keys));
}

Curve ReadKeys(std::span<const DataNode> items) {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : items) {
        const auto numbers = LoadValue<std::vector<float>>(item);
        if (numbers.size() < 2 || numbers.size() > 4) item.Fail("a key is [time, value] with up to two slopes");
        if (!keys.empty() && numbers[0] <= keys.back().time) item.Fail("the times of the keys must rise");
        // With three numbers, the last serves as both slopes. With two, the value lands in
        // slopeOut for now, and the loop below overwrites it.
        keys.push_back({numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0, numbers.back()});
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (items[i].items().size() == 2) keys[i].slopeIn = keys[i].slopeOut = SlopeThroughNeighbours(keys, i);
    }
    return Curve(std::move(keys));
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // InOutCubic has index 8, so its family is 8 / 3 = 2, Cubic, and its remainder 2 means InOut.
    // At t = 0.75 it gives 1 - 0.5³ / 2 = 0.9375.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key later than `time`. A time right on a key therefore starts that key's segment,
    // and `span` below is above zero.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    // A cubic Hermite segment.
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values and is level at both ends; the second adds the
    // slopes and vanishes at both keys. The factor `span` is there because slopes are per unit of
    // time while t runs from 0 to 1.
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * rest * (previous.slopeOut * rest - next->slopeIn * t);
}

void Codec<Curve>::Load(Curve& curve, const DataNode& data, const LoadContext&) {
    if (!data.IsScalar()) {
        curve = ReadKeys(data.items());
    } else if (const auto constant = ParseFloat(data.AsText())) {
        // A single key holds its value at all times, and the duration is 0.
        curve = Curve({{0, *constant}});
    } else {
        curve = Sample(LoadValue<Ease>(data));
    }
}

}  // namespace engine
