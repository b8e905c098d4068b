#pragma once

namespace nebrix {

/// The stored marks on the location cards, by slot.
class LocationsWarningsPrefs {
public:
    /// The badge of a location that has opened and whose card was not yet selected.
    static bool LoadNewLocationWarning(int mapId);
    static void SaveNewLocationWarning(int mapId, bool state);
    /// The badge has been raised once, and is not raised again.
    static bool LoadIsShowedNewLocationWarning(int mapId);
    static void SaveIsShowedNewLocationWarning(int mapId, bool state);

    /// The mark that says the location can be reset is still to be shown.
    static bool LoadIsShowLocationWarningIco(int mapId);
    static void SaveIsShowLocationWarningIco(int mapId, bool state);
};

}  // namespace nebrix
