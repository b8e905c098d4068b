#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

class IEatable;

/// One row of a ranking. It shows only while it has a name.
class LeaderboardScoreLine final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `place` counts from 1. The player's row stands out.
    void Show(int place, std::string_view name, int value, bool isPlayer);
    void Clear();

    engine::Ref<engine::Label> number;
    engine::Ref<engine::Label> nick;
    engine::Ref<engine::Label> score;

private:
    engine::Ref<engine::Node> _highlight;
};

/// The scoreboard, in the match and after it: the top five, and a sixth row for a player outside them.
class LeaderboardScores final : public engine::Component {
public:
    using Board = std::vector<std::pair<engine::Ref<IEatable>, int>>;

    void Describe(engine::Fields& fields) override;

    /// Fills, colours and empties all rows from a board that is sorted, best first.
    void Show(const Board& board);
    /// Colours the name and score of the player's row.
    void SetPlayerColor(engine::Color color);

    int scoresCount() const { return static_cast<int>(_scoreLines.size()); }
    LeaderboardScoreLine& GetLine(int id) const { return *_scoreLines.at(static_cast<size_t>(id)); }

private:
    std::vector<engine::Ref<LeaderboardScoreLine>> _scoreLines;
    engine::Ref<LeaderboardScoreLine> _playerLine;
};

}  // namespace nebrix
