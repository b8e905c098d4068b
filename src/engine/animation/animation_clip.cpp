/*
 * Loads keyframe clips, either by name from the animation files or written in place in other data.
 * A clip is a handle to shared, constant data, so copies of it, and clips got by the same name
 * from the cache, share one set of tracks. An empty handle answers with length 0, no loop and no
 * tracks.
 */
#include "engine/animation/animation_clip.h"

#include "engine/data/data_files.h"

namespace engine {
namespace {

// Checks an animation file by loading it in full, so the key order is checked along with the
// fields.
const DataCheck kAnimationCheck("animations",
                                [](const std::string& path) { LoadValue<AnimationClip>(DataFiles::Read(path)); });

}  // namespace

struct AnimationClip::Data {
    std::vector<Track> tracks;
    float length = 0;
    bool loop = false;

    void Describe(Fields& fields) {
        fields.Optional("tracks", tracks);
        fields.Optional("length", length).Range(0);
        fields.Optional("loop", loop);
    }

    // Keys of one list must not go back in time, though equal times pass. Keys ending at 1.5 in
    // one list and 2 in another give a length of 2.
    void AfterLoad() {
        float lastKey = 0;
        for (const Track& track : tracks) {
            for (const auto* keys : {&track.position, &track.rotation, &track.scale, &track.active}) {
                if (!std::ranges::is_sorted(*keys, {}, &Key::time))
                    throw std::invalid_argument("keys are out of order");
                if (!keys->empty()) lastKey = std::max(lastKey, keys->back().time);
            }
        }
        // Zero stands for a length not given. One that is given stays, even if it is shorter than
        // the last key.
        if (length == 0) length = lastKey;
    }
};

void AnimationClip::Track::Describe(Fields& fields) {
    fields.Optional("node", node);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("active", active);
    fields.Optional("ease", ease);
}

AnimationClip AnimationClip::Named(std::string_view name) {
    using Clips = std::map<std::string, AnimationClip, std::less<>>;
    static DataCache<Clips> cache;
    Clips& clips = cache.Get();
    // Returns a copy that shares the cached data, without reading the file again.
    if (const auto found = clips.find(name); found != clips.end()) return found->second;

    const std::string path = fmt::format("animations/{}", name);
    if (!DataFiles::Exists(path)) throw std::invalid_argument(fmt::format("there is no animation '{}'", name));
    // The file is loaded before anything is inserted, so a clip that fails to load leaves no entry
    // behind.
    return clips.emplace(name, LoadValue<AnimationClip>(DataFiles::Read(path))).first->second;
}

float AnimationClip::length() const {
    return _data ? _data->length : 0;
}

bool AnimationClip::loop() const {
    return _data && _data->loop;
}

// The span points into the shared data, so it is valid only while some copy of the clip keeps that
// data alive.
std::span<const AnimationClip::Track> AnimationClip::tracks() const {
    return _data ? _data->tracks : std::span<const Track>();
}

// Plain text is the name of a clip and goes through the cache; anything else is read as the clip
// itself and belongs to this handle and its copies.
void Codec<AnimationClip>::Load(AnimationClip& clip, const DataNode& data, const LoadContext& context) {
    if (data.IsScalar()) {
        CheckAt(data, [&] { clip = AnimationClip::Named(data.AsText()); });
    } else {
        clip._data = std::make_shared<const AnimationClip::Data>(LoadValue<AnimationClip::Data>(data, context));
    }
}

void Codec<AnimationClip::Key>::Load(AnimationClip::Key& key, const DataNode& data, const LoadContext& context) {
    // Taken as two raw nodes first, because the time and the value have different types.
    const auto [time, value] = LoadValue<std::array<DataNode, 2>>(data, context);
    key = {LoadValue<float>(time), LoadValue<Vec3>(value)};
}

}  // namespace engine
