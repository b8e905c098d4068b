#pragma once

#include "platform/preferences.h"

namespace nebrix {

/// The bonus of a location reset waits here until the map has loaded again.
class ResetBonusPrefs {
public:
    /// The location whose reset has begun and not yet been booked; -1 when none has.
    static int LoadResettingMapId() { return platform::Prefs().GetInt(kResettingMapId, -1); }
    /// Stored at once: a start after the game was cut off finishes the reset.
    static void SaveResettingMapId(int mapId) {
        platform::Prefs().SetInt(kResettingMapId, mapId);
        platform::Prefs().Flush();
    }
    /// Left to the commit that books the reset.
    static void ForgetResettingMapId() { platform::Prefs().DeleteKey(kResettingMapId); }

    /// Whether a refresh of every location has begun and not yet been booked.
    static bool LoadIsRefreshingAll() { return platform::Prefs().HasKey(kRefreshingAll); }
    /// Stored at once, as the location's mark is.
    static void SaveIsRefreshingAll() {
        platform::Prefs().SetBool(kRefreshingAll, true);
        platform::Prefs().Flush();
    }
    static void ForgetIsRefreshingAll() { platform::Prefs().DeleteKey(kRefreshingAll); }

    static bool LoadIsHaveUnclaimedReward() { return platform::Prefs().GetBool(kIsWaiting); }
    static void SaveIsHaveUnclaimedReward(bool isWaiting) { platform::Prefs().SetBool(kIsWaiting, isWaiting); }
    /// -1 when there has been no reset.
    static int LoadRewardMapId() { return platform::Prefs().GetInt(kMapId, -1); }
    static void SaveRewardMapId(int mapId) { platform::Prefs().SetInt(kMapId, mapId); }

private:
    static constexpr std::string_view kIsWaiting = "IsHaveUnclaimedResetBonus";
    static constexpr std::string_view kMapId = "UnclaimedBonusMapId";
    static constexpr std::string_view kResettingMapId = "ResettingMapId";
    static constexpr std::string_view kRefreshingAll = "RefreshingAllTasks";
};

}  // namespace nebrix
