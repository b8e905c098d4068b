/*
 * Builds a clip from tracks of notes. After loading, the melodies are parsed, which needs the
 * patterns, and the length of the clip is set from them; synthesis relies on both. Each track then
 * renders its notes and mixes them, with echoes and loop rounds, into one buffer that wraps at its
 * end. Loudness is set last, on the sum of all tracks.
 */
#include "engine/audio/synth/score.h"

#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr int kBeatsPerBar = 4;
// Used for the clip's length as well as the mixing; if the two differed, a late echo would wrap
// round to the start.
constexpr int kEchoes = 2;
/// Leaves room for several clips at once.
constexpr float kHighestPeak = 0.6f;

size_t ToFrames(float seconds) {
    // Multiplied as a double, since a float holds every whole number only up to 2^24.
    return static_cast<size_t>(RoundToInt(static_cast<double>(seconds) * Audio::kSampleRate));
}

float WrittenSeconds(const Score& score, const Score::Track& track) {
    return static_cast<float>(track.melody.steps) * score.StepSeconds(track);
}

/// What runs past the end goes on at the start.
void MixIn(Samples& mix, const std::vector<float>& note, float startSeconds, float gain, float pan) {
    const auto channels = static_cast<size_t>(mix.channels);
    // The nearer side keeps the full gain: a pan of 0.5 gives 0.5 on the left and 1 on the right.
    // Mono uses the first entry alone, and there the pan is 0.
    const float gains[] = {gain * std::min(1.f, 1 - pan), gain * std::min(1.f, 1 + pan)};
    size_t at = ToFrames(startSeconds) * channels % mix.values.size();
    for (const float value : note) {
        for (size_t channel = 0; channel < channels; ++channel) mix.values[at++] += value * gains[channel];
        if (at == mix.values.size()) at = 0;
    }
}

void MixTrack(Samples& mix, const Score& score, const Score::Track& track) {
    const float step = score.StepSeconds(track);
    const int rounds = score.loop ? RoundToInt(score.seconds / WrittenSeconds(score, track)) : 1;
    const int echoes = track.echo > 0 ? kEchoes : 0;

    std::map<std::pair<int, int>, std::vector<float>> rendered;
    for (const Melody::Note& note : track.melody.notes) {
        // Equal notes of a track are rendered once. The transposition is the same for the whole
        // track, so the key can do without it.
        std::vector<float>& sound = rendered[{note.pitch, note.length}];
        if (sound.empty()) {
            sound = track.instrument.Render(note.pitch + track.transpose, static_cast<float>(note.length) * step);
        }
        for (int round = 0; round < rounds; ++round) {
            float start = static_cast<float>(round * track.melody.steps + note.start) * step;
            float gain = track.gain;
            float pan = track.pan;
            // The first pass is the note itself. With gain 1, echo 0.5 and pan 0.3 the passes have
            // gains 1, 0.5, 0.25 and pans 0.3, -0.3, 0.3.
            for (int i = 0; i <= echoes; ++i, start += score.EchoSeconds(), gain *= track.echo, pan = -pan) {
                MixIn(mix, sound, start, gain, pan);
            }
        }
    }
}

void SetLoudness(Samples& mix, float decibels) {
    const size_t window = ToFrames(0.1f) * static_cast<size_t>(mix.channels);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < mix.values.size(); ++i) {
        energy += mix.values[i] * mix.values[i];
        // Keeps `energy` the sum over the last tenth of a second, all channels together.
        if (i >= window) energy -= mix.values[i - window] * mix.values[i - window];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix.values[i]));
    }
    // Silence has no level to divide by.
    if (peak == 0) return;

    const auto level = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    // At -20 decibels the target is 0.1, so a level of 0.2 asks for a gain of 0.5. A peak of 1.5
    // would allow only 0.6 / 1.5 = 0.4, and the smaller gain wins.
    const float gain = std::min(std::pow(10.f, decibels / 20) / level, kHighestPeak / peak);
    for (float& value : mix.values) value *= gain;
}

}  // namespace

void Score::Track::Describe(Fields& fields) {
    fields.Required("instrument", instrument);
    fields.Required("notes", notes);
    fields.Optional("stepsPerBeat", stepsPerBeat).Range(1, 128);
    fields.Optional("transpose", transpose);
    fields.Optional("gain", gain).Range(0);
    fields.Optional("pan", pan).Range(-1, 1);
    fields.Optional("echo", echo).Range(0, 1);
}

void Score::Describe(Fields& fields) {
    fields.Required("tracks", tracks);
    fields.Optional("tempo", tempo).Range(1, 6000);
    fields.Optional("loop", loop);
    fields.Optional("loudness", loudness).Range(-60, 0);
    fields.Optional("patterns", patterns);
}

void Score::AfterLoad() {
    if (tracks.empty()) throw std::invalid_argument("a sound needs a track");
    for (Track& track : tracks) {
        track.melody = Melody::Parse(track.notes, patterns, kBeatsPerBar * track.stepsPerBeat);
        if (track.melody.notes.empty()) track.notes.Fail("a track needs a note");
        const float ringing = track.instrument.Tail() + (track.echo > 0 ? kEchoes * EchoSeconds() : 0);
        // At tempo 120 with 4 steps a beat, 16 steps last 2 s; a release of 0.05 s and two echoes
        // of 0.375 s make it 2.8 s. A loop stays at 2 s, because its ringing wraps round.
        seconds = std::max(seconds, WrittenSeconds(*this, track) + (loop ? 0 : ringing));
    }
    if (!loop) return;
    // A second pass, as the longest track is known only after the first. The tolerance is for
    // float rounding: 2 s over 1 s fits, 2 s over 1.5 s does not.
    for (const Track& track : tracks) {
        const double rounds = seconds / WrittenSeconds(*this, track);
        if (std::abs(rounds - RoundHalfEven(rounds)) > 1e-3)
            track.notes.Fail("this track does not fit the loop evenly");
    }
}

Samples Score::Synthesise() const {
    Samples mix;
    mix.channels = std::ranges::any_of(tracks, [](const Track& track) { return track.pan != 0; }) ? 2 : 1;
    mix.values.resize(ToFrames(seconds) * static_cast<size_t>(mix.channels));
    for (const Track& track : tracks) MixTrack(mix, *this, track);
    SetLoudness(mix, loudness);
    return mix;
}

}  // namespace engine
