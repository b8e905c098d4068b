#pragma once

#include <vector>

#include "engine/data/fields.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps 0..1 to a progress that starts at 0 and ends at 1, and may overshoot in between.
float Evaluate(Ease ease, float t);

/// A smooth curve through keyframes. Its values are not clamped; before the first key and after the last it is level.
/// In data, a list of `[time, value]`, `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`; a key without
/// a slope takes that of the line through its neighbours. An ease's name, or one number for a constant, also does.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys are in ascending order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The time of the last key.
    float duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

template <>
struct Codec<Curve> {
    static void Load(Curve& curve, const DataNode& data, const LoadContext& context);
};

}  // namespace engine
