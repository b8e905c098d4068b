#pragma once

#include <string_view>
#include <vector>

#include "engine/data/fields.h"

namespace engine {

struct Score;

/// A sound or a tune of data/sounds/, by its path there: "eat", "music/menu". Cheap to copy; empty by default.
class AudioClip {
public:
    AudioClip() = default;
    /// Reads the recipe but synthesises nothing. Throws when there is no such file. Main thread only.
    static AudioClip Named(std::string_view name);
    static std::vector<AudioClip> All();

    explicit operator bool() const { return _score != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty, and 0 seconds, for an empty clip.
    std::string_view name() const;
    float length() const;
    /// Lives as long as the process. Null for an empty clip.
    const Score* score() const { return _score; }

private:
    const Score* _score = nullptr;
};

template <>
struct Codec<AudioClip> {
    static void Load(AudioClip& clip, const DataNode& data, const LoadContext&);
};

}  // namespace engine

template <>
struct std::hash<engine::AudioClip> {
    size_t operator()(const engine::AudioClip& clip) const { return std::hash<const void*>()(clip.score()); }
};
