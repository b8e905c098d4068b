/*
 * Tells large locations from the rest by a fixed list, so a location missing from it counts as not
 * large.
 */
#pragma once

#include "game/progression/locations.h"

namespace nebrix {

class LocationsExtension {
public:
    static constexpr bool IsLargeLocation(Locations location) {
        using enum Locations;
        return location == City || location == Forest || location == Park || location == Paris || location == Western ||
               location == Necro;
    }
};

}  // namespace nebrix
