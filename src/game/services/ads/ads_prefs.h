#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

namespace nebrix {

/// What the advertisement service keeps, in the plain store. Of the keys of the same name in the encrypted store, only
/// the remote wish to skip the first chance is read.
class ADSPrefs {
public:
    static bool HasSavedAge();
    static uint8_t LoadAge();
    static void SaveAge(uint8_t age);

    static bool LoadIsNoADS();
    static void SaveIsNoADS(bool isNoAds);

    /// The installation's first chance for an interstitial has yet to be passed over.
    static bool IsNeedSkipADS();
    static void SetSkipADS();

    /// The earliest date when nothing was shown.
    static engine::DateTime LoadLastShowing();
    static void SaveLastShowing(engine::DateTime time);
};

}  // namespace nebrix
