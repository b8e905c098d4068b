#pragma once

#include "engine/base/signal.h"

namespace nebrix {

/// The player has taken an offer to go on.
struct ContinueOffers {
    static engine::Signal<>& onLastChanceUsed();
    static engine::Signal<>& onAdditionalTimeUsed();
};

}  // namespace nebrix
