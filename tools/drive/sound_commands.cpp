#include "drive/command.h"
#include "engine/audio/audio.h"

namespace drive {
namespace {

struct Started {
    Json heard = Json::array();
    Json muted = Json::array();
};

Started& SinceLastAsked() {
    static Started started;
    return started;
}

const Hook kListen(Hook::ProcessStart, [](Json&) {
    engine::Audio::onStarted().ConnectForever([](engine::AudioClip clip, bool audible) {
        (audible ? SinceLastAsked().heard : SinceLastAsked().muted).push_back(clip.name());
    });
});

/// `sounds` and `muted` are what started since last asked; `playing` is what can be heard now.
const Command kSounds("sounds", [](Words&, Json& answer) {
    const Started started = std::exchange(SinceLastAsked(), {});
    answer["sounds"] = started.heard;
    answer["muted"] = started.muted;
    answer["playing"] = Json::array();
    for (const engine::AudioClip clip : engine::Audio::Audible()) answer["playing"].push_back(clip.name());
});

}  // namespace
}  // namespace drive
