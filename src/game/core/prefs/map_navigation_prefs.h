#pragma once

namespace nebrix {

/// Where the player is on the map. Maps and levels are indices into the story progress.
class MapNavigationPrefs {
public:
    static void SaveLastPlayerMap(int map);
    static int LoadLastPlayerMap(int fallback = 0);
    static void SaveLastPlayerLevel(int level);
    static int LoadLastPlayerLevel(int fallback = 0);

    /// A negative index is stored as 0, and one past the end as the last open map that is not special.
    static void SaveSelectedPlayerMap(int map);
    static int LoadSelectedPlayerMap(int fallback = 0);
    static void SaveSelectedPlayerLevel(int level);
    static int LoadSelectedPlayerLevel(int fallback = 0);

    /// True: the next story launch plays the selected level. False: the last played one.
    static void SaveIsLastPlay(bool playSelected);
    static bool LoadIsLastPlay(bool fallback = false);

    static void SaveIsFinalLevel(bool isFinal);
    static void SaveIsClosedMap(bool closed);
    static bool LoadIsClosedMap(bool fallback = false);
    static void DeleteIsClosedMap();
    static void SaveIsNeverOpenedSpecialCategory(bool neverOpened);
    static bool LoadIsNeverOpenedSpecialCategory();
};

}  // namespace nebrix
