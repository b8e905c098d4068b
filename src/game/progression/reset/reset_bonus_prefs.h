#pragma once

#include "platform/preferences.h"

namespace nebrix {

/// The bonus of a location reset waits here until the map has loaded again.
class ResetBonusPrefs {
public:
    static bool LoadIsHaveUnclaimedReward() { return platform::Prefs().GetBool(kIsWaiting); }
    static void SaveIsHaveUnclaimedReward(bool isWaiting) { platform::Prefs().SetBool(kIsWaiting, isWaiting); }
    /// -1 when there has been no reset.
    static int LoadRewardMapId() { return platform::Prefs().GetInt(kMapId, -1); }
    static void SaveRewardMapId(int mapId) { platform::Prefs().SetInt(kMapId, mapId); }

private:
    static constexpr std::string_view kIsWaiting = "IsHaveUnclaimedResetBonus";
    static constexpr std::string_view kMapId = "UnclaimedBonusMapId";
};

}  // namespace nebrix
