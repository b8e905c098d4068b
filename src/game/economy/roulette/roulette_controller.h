#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace nebrix {

class BaseBonus;

/// From common to rare.
enum class CardTier { Blue, DeepBlue, LightViolet, Violet };

/// Draws the roulette's prizes into ApplicationController::bonusTypes, and its strip into bonusFullList.
class RouletteController {
public:
    /// At start-up, and when the player asks for new cards.
    static void GetBonusInfo();
    /// Swaps the cards whose location has opened, or whose skin has levelled up, since they were drawn.
    static void ChangeUselessBonuses();
    /// Grows a copy's amount with the player's skins and the difficulty.
    static void ChangeBonusValue(BaseBonus& copy);
    static CardTier TierOf(const BaseBonus& card);
};

/// The spins of the present cycle.
class RoulettePrefs {
public:
    static int LoadSpinCount();
    static void SaveSpinCount(int count);
    static int LoadRewardSpinCount();
    static void SaveRewardSpinCount(int count);
    /// When the cycle's first spin was made. A damaged text reads as long ago.
    static std::optional<engine::DateTime> LoadSpinTime();
    static void SaveSpinTime(engine::DateTime time);
};

}  // namespace nebrix
