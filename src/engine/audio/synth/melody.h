#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace engine {

/// A line of notes, counted in steps of equal length; docs/sound.md gives the notation.
struct Melody {
    struct Note {
        int pitch;
        int start;
        int length;
    };

    using Patterns = OrderedMap<std::string, DataNode>;

    /// Throws a DataError at the place of a word that it cannot read, or of a bar line that is not at a bar's end.
    static Melody Parse(const DataNode& notes, const Patterns& patterns, int stepsPerBar);

    std::vector<Note> notes;
    int steps = 0;
};

}  // namespace engine
