/*
 * Keeps the list of playing voices and lets the sound device, if one is open, follow them. Sources
 * add and remove voices through Start and Stop. Update moves the voices' clocks, drops those that
 * are over, brings the device into line and then reports the new ones. The clocks need no device,
 * so a clip counts as playing for the same time without one.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

namespace engine {
namespace {

/// Clips up to this long are synthesised when the output opens, so they never start late. Tunes wait until played.
constexpr float kLongestEffect = 10;

std::unique_ptr<SoundDevice>& Device() {
    static std::unique_ptr<SoundDevice> device;
    return device;
}

// The result is in the listener's own axes, so it tells where the node lies as the listener faces.
Vec3 OffsetFromListener(const Node& node) {
    const AudioListener* listener = AudioListener::current();
    if (!listener) return node.position();
    return glm::inverse(listener->node().rotation()) * (node.position() - listener->node().position());
}

}  // namespace

/// One clip that is playing. It keeps its own time; the device, if there is one, only follows.
struct Audio::Voice {
    /// Outlives the voice: a source stops its voices when it is disabled.
    const AudioSource* source;
    AudioClip clip;
    Role role;
    float seconds = 0;
    bool announced = false;
    std::optional<SoundDevice::Channel> channel{};

    bool Loops() const { return role == Role::Main && source->loop(); }

    SoundDevice::Controls Controls() const {
        SoundDevice::Controls controls{source->muted() ? 0 : source->volume() * source->group().gain(), source->pitch(),
                                       Loops()};
        // The fade is linear: with a range of 20, a node 5 away keeps 0.75 of its gain, and from
        // 20 on it is silent.
        if (source->range() > 0) {
            const Vec3 offset = OffsetFromListener(source->node());
            controls.gain *= Clamp01(1 - glm::length(offset) / source->range());
            controls.direction = Normalized(offset);
        }
        return controls;
    }

    /// False once the clip is over.
    bool Advance() {
        // A voice not yet announced stays at 0, so the frame in which it was started does not
        // shorten it.
        if (announced) seconds += Time::realDelta() * source->pitch();
        if (Loops()) seconds = Repeat(seconds, clip.length());
        const bool playing = seconds < clip.length();
        // The device may have begun late, so its channel is left to play out rather than cut.
        if (!playing && channel) Device()->LetFinish(*channel);
        return playing;
    }

    void Sound(SoundDevice& device) {
        if (channel) {
            device.Adjust(*channel, Controls());
        } else {
            // Gives no channel while the clip is still being synthesised or all channels are
            // taken; the next update then tries again.
            channel = device.Play(clip, Controls());
        }
    }
};

std::vector<Audio::Voice>& Audio::voices() {
    static std::vector<Voice> voices;
    return voices;
}

bool Audio::Open(Output output) {
    Close();
    std::unique_ptr<SoundDevice> device = SoundDevice::Open(output);
    if (!device) {
        Log::Warning("There is no sound device; the game runs silent");
        return false;
    }
    for (const AudioClip clip : AudioClip::All()) {
        if (clip.length() <= kLongestEffect) device->Prepare(clip);
    }
    Device() = std::move(device);
    return true;
}

void Audio::Close() {
    // Channels belong to the device that goes. The voices run on without them, and a device opened
    // later plays their clips from the start.
    for (Voice& voice : voices()) voice.channel.reset();
    Device().reset();
}

std::vector<float> Audio::Capture(float seconds) {
    if (!Device()) throw std::logic_error("no sound output is open");
    return Device()->Capture(seconds);
}

Signal<AudioClip, bool>& Audio::onStarted() {
    static Signal<AudioClip, bool> signal;
    return signal;
}

std::vector<AudioClip> Audio::Audible() {
    std::vector<AudioClip> clips;
    for (const Voice& voice : voices()) {
        if (voice.Controls().gain > 0) clips.push_back(voice.clip);
    }
    return clips;
}

void Audio::Update() {
    std::erase_if(voices(), [](Voice& voice) { return !voice.Advance(); });

    std::vector<std::pair<AudioClip, bool>> started;
    for (Voice& voice : voices()) {
        if (Device()) voice.Sound(*Device());
        if (!std::exchange(voice.announced, true)) started.emplace_back(voice.clip, voice.Controls().gain > 0);
    }
    // Emitted after the loop, because a handler may start or stop sounds and so change the list of
    // voices.
    for (const auto& [clip, audible] : started) onStarted().Emit(clip, audible);
}

void Audio::SetPaused(bool paused) {
    if (Device()) Device()->SetPaused(paused);
}

void Audio::Start(const AudioSource& source, AudioClip clip, Role role) {
    if (clip && source.IsLive()) voices().push_back({&source, clip, role});
}

void Audio::Stop(const AudioSource& source, Role role) {
    std::erase_if(voices(), [&](const Voice& voice) {
        const bool matches = voice.source == &source && voice.role == role;
        // Only an open device hands out channels, and Close clears them all, so a voice with a
        // channel implies a device.
        if (matches && voice.channel) Device()->Stop(*voice.channel);
        return matches;
    });
}

bool Audio::IsPlaying(const AudioSource& source) {
    return std::ranges::any_of(voices(), [&](const Voice& voice) { return voice.source == &source; });
}

}  // namespace engine
