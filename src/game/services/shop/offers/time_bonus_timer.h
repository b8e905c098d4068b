#pragma once

#include "engine/base/date_time.h"

namespace nebrix {

/// The countdown of the starter pack's low price.
class TimeBonusTimer {
public:
    /// Copies the settings into the preferences, and starts the countdown when asked to or when the offer has
    /// just been shown.
    static void CheckTime(bool start);
    static void ResetRewardTimer();
    /// The next CheckTime starts the countdown anew.
    static void MarkOfferShown();
    static bool IsOfferJustShown();
    static bool IsShowLimitedOffer();
    /// Zero once it has run out, and before it has ever begun.
    static engine::TimeSpan TimeLeft();
};

}  // namespace nebrix
