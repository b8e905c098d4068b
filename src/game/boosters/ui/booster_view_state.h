#pragma once

#include "game/boosters/booster_type.h"

namespace nebrix {

/// How a kind's card or tile looks. Active is chosen, and Zero is out of stock.
enum class BoosterViewState { Inactive, Active, ActiveMaxLevel, InactiveMaxLevel, Locked, Zero, ZeroMaxLevel };

BoosterViewState GetBoosterViewState(BoosterType type, bool showsAsChosen);
bool IsBoosterChosen(BoosterType type);
int GetStarsMissing(BoosterType type);

struct IBoosterCharacteristics;
/// Null at the highest level.
const IBoosterCharacteristics* GetNextLevel(BoosterType type);
/// There is a next level, and the player can pay for it.
bool IsUpgradeAffordable(BoosterType type);

}  // namespace nebrix
