#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/math.h"

namespace engine {

/// An open OpenAL output, with the clips that have been synthesised for it.
class SoundDevice final : public Object {
public:
    using Channel = unsigned;

    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// From the listener to the sound, in the listener's own axes; zero for a sound without a place.
        Vec3 direction{0};
    };

    /// Null when there is no such output.
    static std::unique_ptr<SoundDevice> Open(Audio::Output output);
    ~SoundDevice() override;

    /// Has the clip synthesised on a worker, unless that was asked before. True once it can be played.
    bool Prepare(AudioClip clip);
    /// Nothing while the clip is not prepared, or when every channel is taken.
    std::optional<Channel> Play(AudioClip clip, const Controls& controls);
    void Adjust(Channel channel, const Controls& controls);
    /// Both give the channel back: at once, or when its clip has run out.
    void Stop(Channel channel);
    void LetFinish(Channel channel);

    void SetPaused(bool paused);
    std::vector<float> Capture(float seconds);

private:
    struct Context;

    explicit SoundDevice(std::unique_ptr<Context> context);
    std::optional<Channel> TakeChannel();
    void Store(AudioClip clip, int channels, const std::vector<int16_t>& samples);

    std::unique_ptr<Context> _context;
    /// 0 while the clip is being synthesised.
    std::unordered_map<AudioClip, unsigned> _buffers;
    std::vector<Channel> _channels;
    std::vector<Channel> _returned;
};

}  // namespace engine
