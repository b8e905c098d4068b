/*
 * Reads a line of text into notes with a start and a length in steps. Each word is stripped of its
 * repeat and shift, then taken as a pattern, a bar line, a hold, a rest or a chord. Patterns are
 * read by the same method, so step count and held notes run on across their borders, while shifts
 * add up.
 */
#include "engine/audio/synth/melody.h"

#include <charconv>
#include <sstream>

namespace engine {
namespace {

// The line itself is the first level, which leaves seven for patterns within patterns.
constexpr int kDeepestPattern = 8;
constexpr int kDrumPitch = 36;

std::optional<int> ParseNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// "C4" is 60; "F#4" and "Bb3" are as usual.
std::optional<int> ParsePitch(std::string_view name) {
    if (name == "x") return kDrumPitch;
    // A key's place in this string is its distance from C in semitones: F is at 5, so "F#4" is 12
    // * 5 + 5 + 1 = 66.
    constexpr std::string_view kKeys = "C D EF G A B";
    const size_t key = name.size() < 2 ? kKeys.npos : kKeys.find(name[0]);
    if (key == kKeys.npos) return std::nullopt;

    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const std::optional<int> octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (!octave) return std::nullopt;
    return 12 * (*octave + 1) + static_cast<int>(key) + accidental;
}

/// Takes "*4" or "^-2" off the end of a word.
int TakeSuffix(std::string_view& word, char mark, int fallback) {
    const size_t at = word.rfind(mark);
    const std::optional<int> number = at == word.npos ? std::nullopt : ParseNumber(word.substr(at + 1));
    // Without a readable number the word stays whole, mark included.
    if (number) word = word.substr(0, at);
    return number.value_or(fallback);
}

class MelodyReader {
public:
    MelodyReader(const Melody::Patterns& patterns, int stepsPerBar) : _patterns(patterns), _stepsPerBar(stepsPerBar) {}

    void ReadLine(const DataNode& line, int shift) {
        if (++_depth > kDeepestPattern) line.Fail("a pattern contains itself");
        std::istringstream words(line.AsText());
        for (std::string text; words >> text;) {
            std::string_view word = text;
            // The repeat is taken first, so it has to stand last: "riff^-2*4" works, but in
            // "riff*4^-2" the "*4" stays part of the name.
            const int times = TakeSuffix(word, '*', 1);
            const int ownShift = TakeSuffix(word, '^', 0);
            for (int i = 0; i < times; ++i) ReadWord(word, shift + ownShift, line);
        }
        --_depth;
    }

    Melody melody;

private:
    void ReadWord(std::string_view word, int shift, const DataNode& line) {
        // Patterns come first, so one that is named like a note hides that note.
        if (const DataNode* pattern = _patterns.Find(word)) {
            ReadLine(*pattern, shift);
        } else if (word == "|") {
            if (melody.steps % _stepsPerBar != 0) line.Fail(fmt::format("a bar needs {} steps", _stepsPerBar));
        } else if (word == "-") {
            // "C4 - - . -" gives one note of length 3 in 5 steps: the rest moves `_firstHeld` past
            // the note, and the last "-" only adds silence.
            for (size_t i = _firstHeld; i < melody.notes.size(); ++i) ++melody.notes[i].length;
            ++melody.steps;
        } else {
            _firstHeld = melody.notes.size();
            if (word != ".") ReadChord(word, shift, line);
            ++melody.steps;
        }
    }

    void ReadChord(std::string_view chord, int shift, const DataNode& line) {
        std::istringstream names{std::string(chord)};
        for (std::string name; std::getline(names, name, '+');) {
            const std::optional<int> pitch = ParsePitch(name);
            if (!pitch) line.Fail(fmt::format("'{}' is neither a note nor a pattern", name));
            melody.notes.push_back({*pitch + shift, melody.steps, 1});
        }
    }

    const Melody::Patterns& _patterns;
    int _stepsPerBar;
    int _depth = 0;
    /// The notes from here on are those that a "-" lengthens.
    size_t _firstHeld = 0;
};

}  // namespace

Melody Melody::Parse(const DataNode& notes, const Patterns& patterns, int stepsPerBar) {
    MelodyReader reader(patterns, stepsPerBar);
    reader.ReadLine(notes, 0);
    return std::move(reader.melody);
}

}  // namespace engine
