#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

using Json = nlohmann::ordered_json;

/// Fails the command with this message.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The answer to a command that failed.
Json Failed(std::string_view error);

/// Splits a line at blanks. Double quotes hold a word together, and '#' starts a comment.
std::vector<std::string> SplitWords(std::string_view line);

/// The words that follow a command's name. A missing or malformed one fails the command, and so does one left over.
class Words {
public:
    explicit Words(std::vector<std::string> words) : _words(std::move(words)) {}

    bool HasMore() const { return _next < _words.size(); }
    std::string Text();
    double Number();
    int Integer();
    /// For a last word that may be left out.
    double NumberOr(double fallback) { return HasMore() ? Number() : fallback; }
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

/// Registers a command, from any file of this folder:
///     const Command kWait("wait", [](Words& words, Json&) { RunSeconds(words.Number()); });
/// A name may be two words ("until shown"). What the handler puts in `answer` follows "ok".
struct Command {
    using Handler = std::function<void(Words& words, Json& answer)>;
    /// A Lasting command describes the world outside the game, and is given again after a restart or kill.
    enum Lifetime { Once, Lasting };

    Command(std::string name, Handler handler, Lifetime lifetime = Once);

    static void Run(std::vector<std::string> line, Json& answer);
    static bool IsLasting(std::vector<std::string> line);
};

/// Registers a step that runs at a fixed point of every game process.
struct Hook {
    enum Point {
        /// Before the first command, with folders, data, clock, seed and screen set.
        ProcessStart,
        /// Just before the game boots, at the first command that needs a frame.
        BeforeBoot,
        AfterFrame,
        /// After each command of a script that ran frames. Throw a Failure to fail that command.
        AfterScriptStep,
        /// Adds to the answer of `state`.
        State,
        /// Adds to the report of what was on screen when a script failed.
        ScriptFailed,
    };

    Hook(Point point, std::function<void(Json& answer)> step);

    static void Run(Point point, Json& answer);
    static void Run(Point point);
};

}  // namespace drive
