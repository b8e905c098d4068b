#pragma once

#include "game/match/difficulty/difficulty_parameters.h"

namespace nebrix {

/// Keeps the game near the player's skill: a stored global level moves after each story match and selects a row of
/// parameters, and within a match LocalDifficulty moves the bots inside that row's ranges.
class GameDifficulty {
public:
    static constexpr int MAX_LEVEL_INDEX = 8;

    /// Starts following the matches.
    static void Initialize();

    static int globalLevelIndex();
    static LocalDifficultyParameters GetCurrentLocalParameters();
    static GlobalDifficultyParameters GetCurrentGlobalParameters();

    /// `level` must be from 0 to MAX_LEVEL_INDEX.
    static void TestToolsSetDifficultyLevel(int level);
};

}  // namespace nebrix
