#pragma once

#include "engine/base/signal.h"
#include "engine/host/application.h"

namespace nebrix {

struct LocalDifficultyParameters;

/// Follows how the player is doing within a match, so that a struggling player meets weaker bots.
class LocalDifficulty final : public engine::RunObject {
public:
    /// With the current row, and where in its ranges the bots are to be: `parameters.Lerp(t)`.
    static inline engine::Signal<const LocalDifficultyParameters&, float> difficultyChanged;

    LocalDifficulty();

private:
    void Initialize();
    void DecreaseLocalDifficultyOffset();
    void IncreasePlayerEatenTimesCount();
    void CalculateSizeDifference();
    void UpdateLevel();

    /// 0 for a player who leads. Of its inputs only the offset starts afresh with each match.
    int _levelIndex = 0;
    int _eatenTimesCount = 0;
    int _sizeDifference = 0;
    int _localDifficultyOffset = 0;
};

}  // namespace nebrix
