#pragma once

#include <cstdint>

#include "platform/ads.h"

namespace nebrix {

/// What a player of some age may be shown.
struct ADSRating {
    /// Each value is the age that the rating is named for.
    enum class AgeRating : uint8_t { G = 3, PG = 7, T = 12, MA = 16 };

    explicit ADSRating(uint8_t age);

    platform::AdContentRating GetRating() const;
    bool GetTagForChildDirectedTreatment() const { return tagForChildDirectedTreatment; }

    const bool tagForChildDirectedTreatment;
    const bool tagForUnderAgeOfConsent;
    const AgeRating rating;
};

}  // namespace nebrix
