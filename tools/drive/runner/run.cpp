/*
 * Plays driver commands from a script or a stream and prints one JSON answer per line. PlayLine
 * splits a line, fills in variables and either plays an included file or asks Answer. Answer
 * handles `expect`, `let`, `restart` and `kill` here and sends the rest to the game process. The
 * last answer from the game is kept for `expect` and `let`, and `_failed` remembers a failure
 * until Finish.
 */
#include "drive/runner/run.h"

#include <fmt/format.h>

#include <fstream>

#include "drive/runner/expectation.h"
#include "engine/base/text_format.h"

namespace drive {
namespace {

constexpr int kMaxIncludeDepth = 16;

}  // namespace

Run::Run(Options options) : _options(std::move(options)), _game(_options) {
    _variables["saveDir"] = _options.saveDir;
}

void Run::PlayScript(const std::filesystem::path& script) {
    // A dead game has no screen to report. The report goes to standard error, apart from the
    // answers on standard output.
    if (PlayFile(script, 0) || !_game->IsAlive()) return;
    Json report = _game->Report();
    report.erase("ok");
    for (const auto& [name, value] : report.items()) fmt::print(stderr, "{}: {}\n", name, ToLine(value));
}

void Run::PlayInput(std::istream& input) {
    for (std::string text; std::getline(input, text);) PlayLine(text, {}, 0);
}

bool Run::Finish() {
    if (!_game->IsAlive()) return !_failed;
    const Json answer = _game->Quit();
    if (answer["ok"] == false) fmt::print(stderr, "at quit: {}\n", ToWord(answer["error"]));
    return !_failed && answer["ok"] == true;
}

bool Run::PlayFile(const std::filesystem::path& script, int depth) {
    std::ifstream file(script);
    if (!file) return Print(Failed(fmt::format("cannot read {}", script.string())));
    // The first script has depth 0, so includes may nest 16 deep, and a file that includes itself
    // is stopped at 17.
    if (depth > kMaxIncludeDepth) return Print(Failed(fmt::format("{} includes itself", script.string())));

    int number = 1;
    for (std::string text; std::getline(file, text); ++number) {
        if (PlayLine(text, script.parent_path(), depth)) continue;
        // Each including file prints its own line as the failure passes up, innermost first, which
        // gives a trace.
        fmt::print(stderr, "{}:{}: failed: {}\n", script.string(), number, engine::Trim(text));
        return false;
    }
    return true;
}

bool Run::PlayLine(const std::string& text, const std::filesystem::path& folder, int depth) {
    try {
        std::vector<std::string> line = SplitWords(text);
        if (line.empty()) return true;
        // Filled after the split, so a value with spaces stays one word.
        for (std::string& word : line) word = FillVariables(std::move(word));
        if (line[0] != "include") return Print(Answer(line));
        if (line.size() != 2) throw Failure("include takes one file");
        // The path is relative to the including file, not to the working directory.
        return PlayFile(folder / line[1], depth + 1);
    } catch (const Failure& failure) {
        return Print(Failed(failure.what()));
    }
}

Json Run::Answer(const std::vector<std::string>& line) {
    const std::string& name = line[0];
    Words words({line.begin() + 1, line.end()});
    Json ok{{"ok", true}};

    if (name == "expect") {
        // Neither `expect` nor `let` replaces the last answer, so several in a row can look at the
        // same one.
        const Json actual = Select(_lastAnswer, words.Text());
        const std::string comparison = words.Text();
        const std::string expected = words.Text();
        words.ExpectEnd();
        Expect(actual, comparison, expected);
        return ok;
    }
    if (name == "let") {
        Assign(words);
        return ok;
    }
    if (name == "restart" || name == "kill") {
        words.ExpectEnd();
        // `kill` skips Quit: replacing the old process in StartAgain destroys it, and its
        // destructor kills it.
        return StartAgain(name == "restart" && _game->IsAlive() ? _game->Quit() : ok);
    }
    _lastAnswer = _game->Execute(line);
    if (_lastAnswer["ok"] == true && Command::IsLasting(line)) _lastingCommands.push_back(line);
    return _lastAnswer;
}

Json Run::StartAgain(Json answer) {
    // The new game continues from the old one's clock instead of the time the run began with.
    _options.now = _game->now();
    _options.saveWasEmpty = false;
    // A real restart does not roll the same dice again.
    ++_options.seed;
    _game.emplace(_options);
    for (const auto& line : _lastingCommands) {
        // Replayed in their first order. A failure here takes the place of the answer from
        // quitting.
        if (Json again = _game->Execute(line); again["ok"] == false) return again;
    }
    return answer;
}

void Run::Assign(Words words) {
    const std::string name = words.Text();
    std::string value = ToWord(Select(_lastAnswer, words.Text()));
    // An optional third word is added to the value: with 100 selected, a further 60 stores 160.
    if (words.HasMore()) value = engine::ToText(Words({value}).Number() + words.Number());
    words.ExpectEnd();
    _variables[name] = value;
}

std::string Run::FillVariables(std::string word) const {
    for (const auto& [name, value] : _variables) {
        if (word == "$" + name) return value;
        const std::string mark = "${" + name + "}";
        // The braces allow a variable inside a longer word, as in "${saveDir}/log", while a bare
        // "$name" must be the whole word.
        if (const size_t at = word.find(mark); at != std::string::npos) word.replace(at, mark.size(), value);
    }
    return word;
}

bool Run::Print(const Json& answer) {
    fmt::print("{}\n", ToLine(answer));
    std::fflush(stdout);
    _failed = _failed || answer["ok"] == false;
    return answer["ok"] == true;
}

}  // namespace drive
