#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/host/application.h"

namespace nebrix {

class DifficultyBase;

/// Raises a level that stays put, by a chance that doubles with every match.
class DifficultyComfortZone {
public:
    /// By how many levels; nothing when the roll fails.
    static std::optional<int> TryIncreaseLevel();
};

/// What a story match says about the player's skill.
struct MatchOutcome {
    bool playerWasEaten = false;
    bool wasFirstTaskCompleted = false;
    bool isFirstTaskFinished = false;
    bool isSolo = false;
    /// Counted from 1, in a mode with places.
    std::optional<int> place{};
    /// Over the best bot, in a mode where kills are many.
    int killsLead = 0;

    int Scores() const;
};

/// The stored level of difficulty. Story matches add to a score, and at its thresholds the level moves.
class GlobalDifficulty final : public engine::RunObject {
public:
    /// With the level that was left.
    static inline engine::Signal<int> comfortZoneLeaved;

    explicit GlobalDifficulty(const DifficultyBase& design);

    int levelIndex() const { return _levelIndex; }
    void SetLevel(int level);
    void AddScores(int scores);

private:
    void PlayerWasEaten() { _outcome.playerWasEaten = true; }
    void PrepareScores();
    void UpdateScores();
    int CalculateLevel() const;

    const DifficultyBase& _design;
    int _levelIndex = 0;
    int _scores = 0;
    MatchOutcome _outcome;
};

}  // namespace nebrix
