/*
 * Renders a note by summing oscillators into one buffer, as long as the note plus the longest
 * release. For each oscillator the pitch gives a phase step, the wave is sampled at the running
 * phase, two filters shape it and an envelope scales it. Phase, filters and noise are local to one
 * oscillator of one note, so renders share nothing. An instrument is loaded from a list in place
 * or by name from the shared data.
 */
#include "engine/audio/synth/instrument.h"

#include "engine/audio/audio.h"
#include "engine/base/random.h"
#include "engine/data/data_files.h"

namespace engine {
namespace {

constexpr float kRate = Audio::kSampleRate;
// Below half the sample rate, the most that samples can hold; a wave's phase step is thus at most
// 0.45.
constexpr float kHighestFrequency = 0.45f * kRate;
/// Pitch and filters move slowly, so they are worked out once for this many samples.
constexpr size_t kControlStride = 16;

/// Rounds off a wave's jump at phase 0, which would otherwise fold back as harsh false tones.
float SoftenedJump(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Just after the jump the ramp is -1 and the correction -1, just before it both are 1, so the two
// sides meet at 0.
float Saw(float phase, float step) {
    return 2 * phase - 1 - SoftenedJump(phase, step);
}

float Sample(Wave wave, float phase, float step, Random& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        // Two saws half a cycle apart cancel each other's slope: -0.5 - 0.5 = -1 at phase 0.25,
        // and 0.5 + 0.5 = 1 at phase 0.75. Both jumps come out softened.
        case Wave::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        case Wave::Saw: return Saw(phase, step);
        case Wave::Noise: return noise.Range(-1.f, 1.f);
    }
    return 0;
}

/// Two gentle stages in a row: 12 dB an octave, without resonance.
class Lowpass {
public:
    // Leaves both stages as they are, so a filter can be retuned in the middle of a note without a
    // click.
    void Tune(float hertz) { _share = 1 - std::exp(-2 * kPi * std::min(hertz, kHighestFrequency) / kRate); }
    float operator()(float input) {
        _first += (input - _first) * _share;
        return _second += (_first - _second) * _share;
    }

private:
    float _share = 0;
    float _first = 0;
    float _second = 0;
};

float Frequency(const Oscillator& oscillator, int pitch, float time) {
    const float semitones = static_cast<float>(pitch - 69) + oscillator.from * std::exp(-time / oscillator.glide) +
                            oscillator.sweep * time +
                            oscillator.vibrato * std::sin(2 * kPi * oscillator.vibratoRate * time);
    return 440 * oscillator.ratio * std::exp2(semitones / 12);
}

void AddOscillator(const Oscillator& oscillator, int pitch, float seconds, std::vector<float>& samples) {
    const float end = seconds + oscillator.release;
    const size_t count = std::min(samples.size(), static_cast<size_t>(end * kRate));
    // The factor for one sample; over `decay` seconds these multiply to 1/e, about 0.37.
    const float fade = oscillator.decay > 0 ? std::exp(-1 / (oscillator.decay * kRate)) : 1;
    constexpr float kInaudible = 1e-5f;

    Random noise(static_cast<uint64_t>(pitch));
    Lowpass treble;
    Lowpass bass;
    float level = oscillator.gain;
    float phase = 0;
    float step = 0;
    for (size_t i = 0; i < count && level > kInaudible; ++i, level *= fade) {
        const float time = static_cast<float>(i) / kRate;
        if (i % kControlStride == 0) {
            step = std::min(Frequency(oscillator, pitch, time), kHighestFrequency) / kRate;
            const float shift = std::exp2(oscillator.filterSweep * time);
            treble.Tune(oscillator.lowpass * shift);
            bass.Tune(oscillator.highpass * shift);
        }
        float value = Sample(oscillator.wave, phase, step, noise);
        if (oscillator.highpass > 0) value -= bass(value);
        if (oscillator.lowpass > 0) value = treble(value);

        // 1 until the note ends, then down to 0 over the release. It is squared below, so halfway
        // through the release a quarter of the level is left.
        const float remaining = Clamp01((end - time) / oscillator.release);
        samples[i] += value * level * Clamp01(time / oscillator.attack) * remaining * remaining;
        // Summed step by step, not worked out from the time, so a change of pitch bends the wave
        // without a jump. One subtraction is enough, as a step is below 1.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
}

const DataCheck kInstrumentCheck("instruments", [](const std::string& path) {
    LoadValue<OrderedMap<std::string, Instrument>>(DataFiles::Read(path));
});

}  // namespace

// `glide`, `attack` and `release` are divisors when a note is rendered, so their limits lie above
// 0; `decay` may be 0 because AddOscillator treats that case apart.
void Oscillator::Describe(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("gain", gain).Range(0);
    fields.Optional("ratio", ratio).Range(0.01f);
    fields.Optional("from", from);
    fields.Optional("glide", glide).Range(0.001f);
    fields.Optional("sweep", sweep);
    fields.Optional("vibrato", vibrato);
    fields.Optional("vibratoRate", vibratoRate);
    fields.Optional("attack", attack).Range(0.0005f);
    fields.Optional("decay", decay).Range(0);
    fields.Optional("release", release).Range(0.005f);
    fields.Optional("lowpass", lowpass).Range(0);
    fields.Optional("highpass", highpass).Range(0);
    fields.Optional("filterSweep", filterSweep);
}

float Instrument::Tail() const {
    float tail = 0;
    for (const Oscillator& oscillator : oscillators) tail = std::max(tail, oscillator.release);
    return tail;
}

std::vector<float> Instrument::Render(int pitch, float seconds) const {
    std::vector<float> samples(static_cast<size_t>((seconds + Tail()) * kRate));
    for (const Oscillator& oscillator : oscillators) AddOscillator(oscillator, pitch, seconds, samples);
    return samples;
}

void Codec<Instrument>::Load(Instrument& instrument, const DataNode& data, const LoadContext& context) {
    const DataNode shared = DataFiles::Read("instruments");
    // `list` may point into `shared`, which therefore has to live until the oscillators are
    // loaded.
    const DataNode* list = data.IsScalar() ? shared.Find(data.AsText()) : &data;
    if (!list) data.Fail(fmt::format("there is no instrument '{}'", data.AsText()));
    instrument.oscillators = LoadValue<std::vector<Oscillator>>(*list, context);
}

}  // namespace engine
