/*
 * Loads the difficulty tables from named data fields and turns a row of ranges into one bot's
 * settings. After loading, AfterLoad checks that both tables have a row for each global level,
 * which lets GameDifficulty use the level directly as a row index.
 */
#include "game/match/difficulty/difficulty_parameters.h"

#include "game/boosters/booster_type.h"
#include "game/match/difficulty/game_difficulty.h"

namespace nebrix {

ENGINE_RECORD(DifficultyBase);

// The values are positional, so their order must match the fields of
// EnemyLocalDifficultyParameters. A chance of 10 to 25 at t = 0.5 gives 17.5, truncated to 17.
EnemyLocalDifficultyParameters LocalDifficultyParameters::Lerp(float t) const {
    return {priorityToEatPlayer.Lerp(t), chanceToGetX2Food.Lerp(t), chanceToNotGetFoodIfOneSizeLarger.Lerp(t),
            chanceToNotGetFoodIfMoreThanOneSizeLarger.Lerp(t), enemiesSpeedMultiplier.Lerp(t)};
}

void LocalDifficultyParameters::Describe(engine::Fields& fields) {
    fields.Required("priorityToEatPlayer", priorityToEatPlayer);
    fields.Required("chanceToGetX2Food", chanceToGetX2Food);
    fields.Required("chanceToNotGetFoodIfOneSizeLarger", chanceToNotGetFoodIfOneSizeLarger);
    fields.Required("chanceToNotGetFoodIfMoreThanOneSizeLarger", chanceToNotGetFoodIfMoreThanOneSizeLarger);
    fields.Required("enemiesSpeedMultiplier", enemiesSpeedMultiplier);
}

void GlobalDifficultyParameters::Describe(engine::Fields& fields) {
    fields.Required("foodDoubleScoreChance", foodDoubleScoreChance).Range(0, 100);
    fields.Required("rewardsMultiplier", rewardsMultiplier).Range(0);
    fields.Required("targetActionBoosters", targetActionBoosters);
}

void DifficultyBase::Describe(engine::Fields& fields) {
    // The start level is itself an index into both tables, hence the same upper bound as their
    // last row.
    fields.Required("startGlobalLevelIndex", startGlobalLevelIndex).Range(0, GameDifficulty::MAX_LEVEL_INDEX);
    fields.Required("levelDoubleDecreaseScores", levelDoubleDecreaseScores);
    fields.Required("levelDecreaseScores", levelDecreaseScores);
    fields.Required("levelIncreaseScores", levelIncreaseScores);
    fields.Required("localDifficultyParameters", localDifficultyParameters);
    fields.Required("globalDifficultyParameters", globalDifficultyParameters);
}

void DifficultyBase::AfterLoad() {
    // Levels count from 0, so a MAX_LEVEL_INDEX of 8 needs 9 rows. A longer table is refused as
    // well as a shorter one.
    constexpr size_t kRows = GameDifficulty::MAX_LEVEL_INDEX + 1;
    if (localDifficultyParameters.size() != kRows || globalDifficultyParameters.size() != kRows) {
        throw std::invalid_argument("both tables need a row for every global level");
    }
}

}  // namespace nebrix
