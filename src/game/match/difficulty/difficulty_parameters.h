#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/fields.h"
#include "engine/data/record.h"

namespace nebrix {

enum class BoosterType : uint8_t;

template <class T>
struct Range {
    T min{};
    T max{};

    /// `t` is clamped to 0..1; whole numbers are truncated.
    T Lerp(float t) const { return static_cast<T>(engine::Lerp(static_cast<float>(min), static_cast<float>(max), t)); }

    void Describe(engine::Fields& fields) {
        fields.Required("min", min);
        fields.Required("max", max);
    }
};

/// How one bot behaves. Chances are in percent.
struct EnemyLocalDifficultyParameters {
    int priorityToEatPlayer = 0;
    int chanceToGetX2Food = 0;
    int chanceToNotGetFoodIfOneSizeLarger = 0;
    int chanceToNotGetFoodIfMoreThanOneSizeLarger = 0;
    float enemiesSpeedMultiplier = 1;
};

/// How bots behave at one global level: `min` against a struggling player, `max` against one who leads.
struct LocalDifficultyParameters {
    Range<int> priorityToEatPlayer;
    Range<int> chanceToGetX2Food;
    Range<int> chanceToNotGetFoodIfOneSizeLarger;
    Range<int> chanceToNotGetFoodIfMoreThanOneSizeLarger;
    Range<float> enemiesSpeedMultiplier;

    EnemyLocalDifficultyParameters Lerp(float t) const;
    void Describe(engine::Fields& fields);
};

/// What the player is given at one global level.
struct GlobalDifficultyParameters {
    /// In percent.
    int foodDoubleScoreChance = 0;
    /// On gifts and the roulette's prizes.
    float rewardsMultiplier = 1;
    /// The kinds that may drop during a match.
    std::vector<BoosterType> targetActionBoosters;

    void Describe(engine::Fields& fields);
};

/// The design data of adaptive difficulty: one row of each kind for every global level.
class DifficultyBase final : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    int startGlobalLevelIndex = 0;
    /// The scores, each included, from which the global level falls by two, falls by one, and rises.
    int levelDoubleDecreaseScores = 0;
    int levelDecreaseScores = 0;
    int levelIncreaseScores = 0;
    std::vector<LocalDifficultyParameters> localDifficultyParameters;
    std::vector<GlobalDifficultyParameters> globalDifficultyParameters;
};

}  // namespace nebrix
