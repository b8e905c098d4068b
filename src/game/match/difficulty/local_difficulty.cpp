/*
 * Keeps a level from 0 to 3 of how far the player is struggling, and tells listeners when it
 * changes. Signals for eating, growth and used continues each adjust one input, then UpdateLevel
 * sums the inputs with the player's place and clamps the result.
 */
#include "game/match/difficulty/local_difficulty.h"

#include <algorithm>

#include "game/core/state/local_information.h"
#include "game/hud/offers/continue_offers.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/difficulty/match_class.h"
#include "game/match/flow/game_manager.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

constexpr int MAX_LOCAL_LEVEL_INDEX = 3;

}  // namespace

LocalDifficulty::LocalDifficulty() {
    GameManager::gameInited.Connect(this, &LocalDifficulty::Initialize);
    ContinueOffers::onAdditionalTimeUsed().Connect(this, &LocalDifficulty::DecreaseLocalDifficultyOffset);
    ContinueOffers::onLastChanceUsed().Connect(this, &LocalDifficulty::DecreaseLocalDifficultyOffset);
    PlayerControl::wasEaten().Connect(this, &LocalDifficulty::IncreasePlayerEatenTimesCount);
    PlayerControl::increasedSize().Connect(this, &LocalDifficulty::CalculateSizeDifference);
    Enemy::increasedSize().Connect(this, [this](Enemy&) { CalculateSizeDifference(); });
}

void LocalDifficulty::Initialize() {
    _localDifficultyOffset = 0;
}

// Despite the name the offset grows: a higher sum means a lower t, and so weaker bots.
void LocalDifficulty::DecreaseLocalDifficultyOffset() {
    ++_localDifficultyOffset;
    UpdateLevel();
}

void LocalDifficulty::IncreasePlayerEatenTimesCount() {
    ++_eatenTimesCount;
    UpdateLevel();
}

void LocalDifficulty::CalculateSizeDifference() {
    if (!MatchClass::Current().hasBots) return;
    const auto& levels = LocalInformation::enemiesLevels;
    // The player's own entry takes part in the maximum, so the difference is 0, not negative, when
    // the player is largest. The table must hold that entry.
    const int highest = std::ranges::max_element(levels, {}, &ScoreTable::Entry::second)->second;
    _sizeDifference = highest - levels.at(LocalInformation::player);
    UpdateLevel();
}

void LocalDifficulty::UpdateLevel() {
    const int placesBehind = GameControllerInstance::GetLocalPlayerPlace() - 1;
    const int level = std::clamp(placesBehind + _eatenTimesCount + _sizeDifference + _localDifficultyOffset, 0,
                                 MAX_LOCAL_LEVEL_INDEX);
    // Stores the new level and stays silent if it is the same as before.
    if (std::exchange(_levelIndex, level) == level) return;
    // Level 0 gives t = 1, the `max` end. Second place and eaten once make level 2, so t is about
    // 0.33.
    difficultyChanged.Emit(GameDifficulty::GetCurrentLocalParameters(),
                           1 - static_cast<float>(level) / MAX_LOCAL_LEVEL_INDEX);
}

}  // namespace nebrix
