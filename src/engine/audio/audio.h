#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/signal.h"

namespace engine {

class AudioSource;

/// Everything that is sounding. Until a host opens an output, no device is touched and nothing is synthesised.
class Audio {
public:
    static constexpr int kSampleRate = 44100;

    enum class Output { Speakers, Loopback };

    /// False when there is no such device; the game then runs silent.
    static bool Open(Output output);
    static void Close();
    /// Mixes the next stretch of the loopback output: left and right samples in turn, full scale at 1.
    static std::vector<float> Capture(float seconds);

    /// At the end of the frame in which a source started a clip; with false when it cannot be heard.
    static Signal<AudioClip, bool>& onStarted();
    /// The clips that are playing and not muted.
    static std::vector<AudioClip> Audible();

    // For the frame loop.
    static void Update();
    static void SetPaused(bool paused);

private:
    friend class AudioSource;

    enum class Role { Main, OneShot };
    struct Voice;

    static std::vector<Voice>& voices();
    static void Start(const AudioSource& source, AudioClip clip, Role role);
    static void Stop(const AudioSource& source, Role role);
    static bool IsPlaying(const AudioSource& source);
};

}  // namespace engine
