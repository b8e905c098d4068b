#pragma once

#include <vector>

#include "engine/data/fields.h"

namespace engine {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// One oscillator of an instrument, with its envelope and filters. Times are in seconds.
struct Oscillator {
    void Describe(Fields& fields);

    Wave wave = Wave::Sine;
    float gain = 1;
    /// Of the note's frequency.
    float ratio = 1;
    /// Starts so many semitones off the note, and has come most of the way to it after `glide`.
    float from = 0;
    float glide = 0.03f;
    /// Semitones a second.
    float sweep = 0;
    /// Semitones either way, and hertz.
    float vibrato = 0;
    float vibratoRate = 6;

    float attack = 0.004f;
    /// The time in which the level falls to about a third; 0 holds it.
    float decay = 0;
    /// How long it sounds on after the note.
    float release = 0.05f;

    /// Hertz; 0 is off. Both move by `filterSweep` octaves a second.
    float lowpass = 0;
    float highpass = 0;
    float filterSweep = 0;
};

/// In data, a name from data/instruments.yaml or a list of oscillators.
struct Instrument {
    std::vector<Oscillator> oscillators;

    /// Seconds that a note rings on after its end.
    float Tail() const;
    /// One note, which starts and ends in silence. `pitch` is in semitones, with 69 at 440 Hz. Any thread.
    std::vector<float> Render(int pitch, float seconds) const;
};

template <>
struct Codec<Instrument> {
    static void Load(Instrument& instrument, const DataNode& data, const LoadContext& context);
};

}  // namespace engine
