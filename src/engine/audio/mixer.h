#pragma once

#include <string_view>

#include "engine/data/fields.h"

namespace engine {

/// One group of data/mixer.yaml, by name. The default is the outermost, which everything passes through.
struct MixerGroup {
    int index = 0;

    /// Throws when there is no such group.
    static MixerGroup Named(std::string_view name);
    /// What this group and those around it multiply a sound by: 0 when any of them is muted.
    float gain() const;
    bool operator==(const MixerGroup&) const = default;
};

template <>
struct Codec<MixerGroup> {
    static void Load(MixerGroup& group, const DataNode& data, const LoadContext&);
};

/// The named volumes of data/mixer.yaml, in decibels. Each starts at 0, also after a shutdown; an unknown name throws.
class Mixer {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilence = -80;

    static float parameter(std::string_view name);
    static void SetParameter(std::string_view name, float decibels);
};

}  // namespace engine
