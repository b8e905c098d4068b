#pragma once

namespace nebrix {

/// The stored music switch and orientation.
class SettingsPrefs {
public:
    static bool HasIsMusicEnable();
    /// On until it is switched off.
    static bool LoadIsMusicEnable();
    static void SaveIsMusicEnable(bool enabled);

    /// Landscape until portrait is chosen.
    static bool LoadIsPortraitOrientation();
    static void SaveIsPortraitOrientation(bool portrait);

    /// The first choice of an orientation was made.
    static bool HasIsOrientationDone();
    static bool LoadIsOrientationDone();
    static void SaveIsOrientationDone(bool done);
};

}  // namespace nebrix
