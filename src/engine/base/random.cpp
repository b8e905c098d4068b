/*
 * Derives its numbers from one 64-bit state that Next advances, so the same seed and the same
 * calls repeat the same stream. Adding or reordering a draw changes what follows it.
 */
#include "engine/base/random.h"

#include <random>

namespace engine {

/// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Counted in 64 bits, since the span from the lowest to the highest int overflows an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float Random::Range(float min, float max) {
    constexpr double kLargest = (1 << 24) - 1;
    // The top 24 bits divided by their largest value can reach exactly 1, which makes `max`
    // possible.
    return static_cast<float>(min + (double{max} - min) * (static_cast<double>(Next() >> 40) / kLargest));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        // Redrawing points outside the circle keeps the spread even, so the number of draws
        // varies.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Random& Dice() {
    static Random dice(std::random_device{}());
    return dice;
}

Random& Looks() {
    static Random looks(std::random_device{}());
    return looks;
}

}  // namespace engine
