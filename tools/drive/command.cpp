/*
 * Keeps the registries of commands and hooks, and turns a line of text into a call. SplitWords
 * cuts the line, Command::Run takes the name off the front and finds the handler, and the handler
 * reads the rest through Words. Whatever goes wrong on the way is thrown as a Failure.
 */
#include "drive/command.h"

#include <fmt/format.h>

#include <map>

#include "engine/base/text_format.h"

namespace drive {
namespace {

struct Registered {
    Command::Handler handler;
    Command::Lifetime lifetime;
};

// Built on first use, because constants in other files register during start-up, in an order the
// language does not fix between files.
std::map<std::string, Registered>& Commands() {
    static std::map<std::string, Registered> commands;
    return commands;
}

// A point may have several steps, which run in the order they were registered.
std::multimap<Hook::Point, std::function<void(Json&)>>& Hooks() {
    static std::multimap<Hook::Point, std::function<void(Json&)>> hooks;
    return hooks;
}

/// Null for an unknown command. Takes the command's name, of two words or one, off `words`.
const Registered* TakeCommand(std::vector<std::string>& words) {
    // The longer name is tried first: "until scene Menu" is found as "until scene", while "key
    // Escape" fails as a pair and is found as "key". An unknown line keeps its words for the error
    // message.
    for (const int length : {2, 1}) {
        if (std::ssize(words) < length) continue;
        const auto found = Commands().find(fmt::to_string(fmt::join(words.begin(), words.begin() + length, " ")));
        if (found == Commands().end()) continue;
        words.erase(words.begin(), words.begin() + length);
        return &found->second;
    }
    return nullptr;
}

}  // namespace

Json Failed(std::string_view error) {
    return {{"ok", false}, {"error", error}};
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    // '#' counts only where a word would begin, so a#b stays one word.
    for (line = engine::Trim(line); !line.empty() && !line.starts_with('#'); line = engine::Trim(line)) {
        const bool quoted = line.starts_with('"');
        std::string& word = words.emplace_back();
        // Starts at 1 for a quoted word, to skip its opening quote.
        size_t at = quoted;
        for (; at < line.size() && (quoted ? line[at] != '"' : !std::isspace(static_cast<unsigned char>(line[at])));
             ++at) {
            // Skips the backslash of an escaped quote, so the quote joins the word and does not
            // end it.
            if (quoted && line.substr(at).starts_with("\\\"")) ++at;
            word += line[at];
        }
        if (quoted && at == line.size()) throw Failure("a closing quote is missing");
        // For "Play now" in quotes, `at` stops at 9 and 10 characters go, the closing quote
        // included.
        line.remove_prefix(at + quoted);
    }
    return words;
}

std::string Words::Text() {
    if (!HasMore()) throw Failure("a word is missing");
    return _words[_next++];
}

double Words::Number() {
    const std::string word = Text();
    if (const auto number = engine::ParseDouble(word)) return *number;
    throw Failure(fmt::format("'{}' is not a number", word));
}

int Words::Integer() {
    const std::string word = Text();
    if (const auto number = engine::ParseInt(word)) return *number;
    throw Failure(fmt::format("'{}' is not a whole number", word));
}

void Words::ExpectEnd() const {
    if (HasMore()) throw Failure(fmt::format("'{}' is one word too many", _words[_next]));
}

Command::Command(std::string name, Handler handler, Lifetime lifetime) {
    // A name registered twice keeps the later handler.
    Commands()[std::move(name)] = {std::move(handler), lifetime};
}

void Command::Run(std::vector<std::string> line, Json& answer) {
    const Registered* command = TakeCommand(line);
    if (!command) throw Failure(fmt::format("unknown command '{}'", fmt::join(line, " ")));
    Words words(std::move(line));
    command->handler(words, answer);
    // Checked after the handler has run, so a line with a word too many fails although its command
    // has taken effect.
    words.ExpectEnd();
}

// An unknown command is simply not lasting, and does not fail here.
bool Command::IsLasting(std::vector<std::string> line) {
    const Registered* command = TakeCommand(line);
    return command && command->lifetime == Lasting;
}

Hook::Hook(Point point, std::function<void(Json& answer)> step) {
    Hooks().emplace(point, std::move(step));
}

void Hook::Run(Point point, Json& answer) {
    // A step that throws keeps the later steps of this point from running.
    for (auto [hook, end] = Hooks().equal_range(point); hook != end; ++hook) hook->second(answer);
}

void Hook::Run(Point point) {
    Json ignored;
    Run(point, ignored);
}

}  // namespace drive
