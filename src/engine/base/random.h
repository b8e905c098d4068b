#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    /// From `min` up to but excluding `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value() { return Range(0.f, 1.f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    /// One element of a list; throws when it is empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(static_cast<size_t>(Range(0, static_cast<int>(list.size()))));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t Next();

    uint64_t _state;
};

/// The stream that the game's rules draw from; assign to it to set the seed. Main thread only.
Random& Dice();
/// The stream for what is only seen or heard (colours, sounds, the timing of an animation), so that what is drawn on
/// screen never alters play. Particles and shakes keep a Random of their own. Seeded like Dice; main thread only.
Random& Looks();

}  // namespace engine
