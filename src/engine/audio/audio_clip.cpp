/*
 * Turns sound names into clips, which are pointers into a cache of recipes filled as names are
 * asked for. Equal names share one recipe, so clips can be compared by pointer.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/synth/score.h"
#include "engine/data/data_files.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "sounds/";

// Expects a path that starts with kFolder: "sounds/music/menu" becomes "music/menu".
AudioClip FromPath(std::string_view path) {
    return AudioClip::Named(path.substr(kFolder.size()));
}

const DataCheck kSoundCheck("sounds", [](const std::string& path) { FromPath(path); });

}  // namespace

// A map keeps its entries in place as it grows, which the pointers in the clips rely on. A file
// that fails to load throws before anything is stored.
AudioClip AudioClip::Named(std::string_view name) {
    using Scores = std::map<std::string, Score, std::less<>>;
    static DataCache<Scores> cache;
    Scores& scores = cache.Get();
    auto found = scores.find(name);
    if (found == scores.end()) {
        const std::string path = fmt::format("{}{}", kFolder, name);
        if (!DataFiles::Exists(path)) throw std::invalid_argument(fmt::format("there is no sound '{}'", name));
        found = scores.emplace(name, LoadValue<Score>(DataFiles::Read(path))).first;
        found->second.name = name;
    }
    AudioClip clip;
    clip._score = &found->second;
    return clip;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const std::string& path : DataFiles::List("sounds")) clips.push_back(FromPath(path));
    return clips;
}

std::string_view AudioClip::name() const {
    return _score ? _score->name : std::string_view();
}

float AudioClip::length() const {
    return _score ? _score->seconds : 0;
}

void Codec<AudioClip>::Load(AudioClip& clip, const DataNode& data, const LoadContext&) {
    // Null in the data gives an empty clip; an unknown name throws.
    CheckAt(data, [&] { clip = data.IsNull() ? AudioClip() : AudioClip::Named(data.AsText()); });
}

}  // namespace engine
