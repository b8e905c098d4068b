#pragma once

namespace nebrix {

/// Whether the player is new.
class UserStatsPrefs {
public:
    /// True until the first match is over.
    static bool IsFirstGame();
    static void SetIsFirstGame(bool first);

    /// True until SaveIsFirstLoad, which confirming the first-launch window calls.
    static bool LoadIsFirstLoad();
    static void SaveIsFirstLoad();
};

}  // namespace nebrix
