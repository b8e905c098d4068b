#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/fields.h"
#include "engine/tween/ease.h"

namespace engine {

/// Keyframes for named nodes. In data, a path under data/animations/ or the clip itself; see docs/effects.md.
/// Cheap to copy; empty by default.
class AnimationClip {
public:
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    /// Values are relative to the node's rest pose: an offset, a turn in Euler angles, a factor, and 1 or 0.
    struct Track {
        std::string node = ".";
        std::vector<Key> position;
        std::vector<Key> rotation;
        std::vector<Key> scale;
        std::vector<Key> active;
        /// Shapes the way from each key to the next.
        Ease ease = Ease::InOutSine;

        void Describe(Fields& fields);
    };

    static AnimationClip Named(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    /// The time of the last key, unless the data gives another.
    float length() const;
    bool loop() const;
    std::span<const Track> tracks() const;

private:
    friend struct Codec<AnimationClip>;
    struct Data;

    std::shared_ptr<const Data> _data;
};

template <>
struct Codec<AnimationClip> {
    static void Load(AnimationClip& clip, const DataNode& data, const LoadContext& context);
};

/// `[time, value]`.
template <>
struct Codec<AnimationClip::Key> {
    static void Load(AnimationClip::Key& key, const DataNode& data, const LoadContext& context);
};

}  // namespace engine
