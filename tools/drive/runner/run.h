#pragma once

#include <iosfwd>
#include <map>
#include <optional>

#include "drive/runner/game_process.h"

namespace drive {

/// One run of the driver: reads commands, prints their answers, and carries out those that reach beyond one game
/// process or act on answers.
class Run {
public:
    explicit Run(Options options);

    /// Stops at the first failure, and reports its line and what was on screen.
    void PlayScript(const std::filesystem::path& script);
    /// Goes on after a failure.
    void PlayInput(std::istream& input);
    /// Quits the game. True when nothing has failed.
    bool Finish();

private:
    /// False at the first failure.
    bool PlayFile(const std::filesystem::path& script, int depth);
    bool PlayLine(const std::string& text, const std::filesystem::path& folder, int depth);
    Json Answer(const std::vector<std::string>& line);
    Json StartAgain(Json answer);
    void Assign(Words words);
    std::string FillVariables(std::string word) const;
    bool Print(const Json& answer);

    Options _options;
    std::optional<GameProcess> _game;
    std::vector<std::vector<std::string>> _lastingCommands;
    std::map<std::string, std::string> _variables;
    Json _lastAnswer;
    bool _failed = false;
};

}  // namespace drive
