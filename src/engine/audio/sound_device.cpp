/*
 * Plays clips through OpenAL, on the speakers or into a loopback that is rendered on request. A
 * clip is synthesised once, by a worker, and stored as a buffer; Play joins a ready buffer with a
 * channel, and Stop or LetFinish gives the channel back for reuse. Buffers and channels need the
 * context, which must outlast them.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/synth/score.h"
#include "engine/base/workers.h"

namespace engine {
namespace {

constexpr size_t kMostChannels = 64;

// clang-format off
/// Without the limiter that the speakers get, so that a capture shows what would have clipped.
constexpr ALCint kLoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, Audio::kSampleRate,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    0,
};
// clang-format on
constexpr ALCint kSpeakerFormat[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

struct Recording {
    int channels = 1;
    std::vector<int16_t> samples;
};

// Expects values from -1 to 1. The cast drops the fraction, so 0.5 becomes 16383 and -1 becomes
// -32767.
Recording Record16Bit(const Score& score) {
    const Samples samples = score.Synthesise();
    Recording recording{samples.channels, std::vector<int16_t>(samples.values.size())};
    std::ranges::transform(samples.values, recording.samples.begin(),
                           [](float value) { return static_cast<int16_t>(value * INT16_MAX); });
    return recording;
}

bool IsSounding(ALuint channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

struct SoundDevice::Context {
    // Also runs when Open gives up halfway, hence the null checks. The context must not be current
    // when it is destroyed, and it goes before its device.
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
};

std::unique_ptr<SoundDevice> SoundDevice::Open(Audio::Output output) {
    auto al = std::make_unique<Context>();
    al->loopback = output == Audio::Output::Loopback;
    al->device = al->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (al->device) al->context = alcCreateContext(al->device, al->loopback ? kLoopbackFormat : kSpeakerFormat);
    if (!al->context || !alcMakeContextCurrent(al->context)) return nullptr;

    // Distance is already in the gain that Adjust gets, so OpenAL must not fade the sound again.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(al)));
}

SoundDevice::SoundDevice(std::unique_ptr<Context> context) : _context(std::move(context)) {}

SoundDevice::~SoundDevice() {
    // Channels go first, since OpenAL refuses to delete a buffer that a source still holds. A
    // buffer still at 0 is ignored.
    alDeleteSources(static_cast<ALsizei>(_channels.size()), _channels.data());
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

// Tells whether the clip can play now. An entry of 0 marks a clip whose synthesis is under way, so
// later calls do not submit it again. The clip must not be empty, as its score is read.
bool SoundDevice::Prepare(AudioClip clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip, 0);
    if (isNew) {
        auto made = std::make_shared<Recording>();
        Workers::Submit([made, score = clip.score()] { *made = Record16Bit(*score); },
                        WhileAlive(this, [this, clip, made] { Store(clip, made->channels, made->samples); }));
    }
    return entry->second != 0;
}

void SoundDevice::Store(AudioClip clip, int channels, const std::vector<int16_t>& samples) {
    ALuint& buffer = _buffers[clip];
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), Audio::kSampleRate);
}

std::optional<SoundDevice::Channel> SoundDevice::Play(AudioClip clip, const Controls& controls) {
    const std::optional<Channel> channel = Prepare(clip) ? TakeChannel() : std::nullopt;
    if (!channel) return std::nullopt;
    alSourcei(*channel, AL_BUFFER, static_cast<ALint>(_buffers[clip]));
    Adjust(*channel, controls);
    alSourcePlay(*channel);
    return channel;
}

// Returned channels may still be playing out, so only one that has stopped is reused. Failing that
// a new one is made, up to kMostChannels.
std::optional<SoundDevice::Channel> SoundDevice::TakeChannel() {
    if (const auto idle = std::ranges::find_if_not(_returned, IsSounding); idle != _returned.end()) {
        const Channel channel = *idle;
        _returned.erase(idle);
        return channel;
    }
    if (_channels.size() == kMostChannels) return std::nullopt;
    alGenSources(1, &_channels.emplace_back());
    return _channels.back();
}

// Flipping z turns (0, 0, 1) into (0, 0, -1), straight ahead of OpenAL's default listener. OpenAL
// places only mono buffers, so the direction does nothing for stereo clips.
void SoundDevice::Adjust(Channel channel, const Controls& controls) {
    alSourcef(channel, AL_GAIN, controls.gain);
    alSourcef(channel, AL_PITCH, controls.pitch);
    alSourcei(channel, AL_LOOPING, controls.loop);
    // OpenAL's space is right-handed.
    alSource3f(channel, AL_POSITION, controls.direction.x, controls.direction.y, -controls.direction.z);
}

void SoundDevice::Stop(Channel channel) {
    alSourceStop(channel);
    _returned.push_back(channel);
}

// With looping off, the channel stops at the end of the round it is in, though it is listed for
// reuse at once.
void SoundDevice::LetFinish(Channel channel) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    _returned.push_back(channel);
}

void SoundDevice::SetPaused(bool paused) {
    if (!_context->loopback) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_context->device);
}

std::vector<float> SoundDevice::Capture(float seconds) {
    if (!_context->loopback) throw std::logic_error("only the loopback output can be captured");
    const int frames = RoundToInt(seconds * Audio::kSampleRate);
    // Two samples to a frame, as kLoopbackFormat is stereo: 0.5 seconds are 22050 frames and 44100
    // floats.
    std::vector<float> samples(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_context->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
