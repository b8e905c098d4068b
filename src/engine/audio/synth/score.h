#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/instrument.h"
#include "engine/audio/synth/melody.h"

namespace engine {

/// Samples at Audio::kSampleRate, the channels in turn, full scale at 1.
struct Samples {
    int channels = 1;
    std::vector<float> values;
};

/// The recipe of one clip: instruments and the notes that they play.
struct Score {
    struct Track {
        void Describe(Fields& fields);

        Instrument instrument;
        DataNode notes;
        int stepsPerBeat = 4;
        int transpose = 0;
        float gain = 1;
        /// From -1, left, to 1. A clip with any panned track is stereo and cannot be given a place in the world.
        float pan = 0;
        /// The level of a repeat that comes three sixteenths later, from the other side.
        float echo = 0;

        Melody melody;
    };

    void Describe(Fields& fields);
    void AfterLoad();

    /// Any thread. In a loop, what rings past the end sounds at the start, so there is no seam.
    Samples Synthesise() const;
    float StepSeconds(const Track& track) const { return 60 / tempo / static_cast<float>(track.stepsPerBeat); }
    float EchoSeconds() const { return 0.75f * 60 / tempo; }

    /// Beats a minute; a bar has four.
    float tempo = 120;
    /// Shorter tracks repeat to fill the longest.
    bool loop = false;
    /// Decibels below full scale of the loudest tenth of a second.
    float loudness = -17;
    Melody::Patterns patterns;
    std::vector<Track> tracks;

    std::string name;
    float seconds = 0;
};

}  // namespace engine
