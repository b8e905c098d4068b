#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/prefs/player_prefs_controller.h"

namespace nebrix {

/// Moves preference values through one text, of entries such as "I|BestKills|7;". The letter is S, I or F.
class GPGS_DataConverter {
public:
    static constexpr std::array bestValues{PlayerPrefsController::BestKills, PlayerPrefsController::BestPercent,
                                           PlayerPrefsController::BestPlace, PlayerPrefsController::BestScores,
                                           PlayerPrefsController::BestTime};

    /// The entry for the int stored under `name`.
    static std::string ConcatVariable(std::string_view type, std::string_view name);
    /// Stores every entry; malformed ones are skipped.
    static void ReadConvert(std::string_view data);
};

}  // namespace nebrix
