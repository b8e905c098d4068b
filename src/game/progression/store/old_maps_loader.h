#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace nebrix {

struct MapData;

/// Makes the progress files of an installation that has none. Earlier versions kept the progress as two texts in
/// the preferences; those are read into the design records, or first created, and the files are made from there.
class OldMapsLoader {
public:
    static engine::Routine LoadMapsAsync();
    /// A conversion began and not every file of it was stored: the files that were are not the whole save.
    static bool WasCutShort();
};

/// Deals the locations into slots by the remote order.
class MapsDataConverter {
public:
    /// For each slot, the index of its location, from a text such as "2_0_1". What is wrong with it is repaired,
    /// and failing that the order is the design's.
    static std::vector<int> GetRemoteOrder(std::string_view text, int count);
    /// Rescales the coins of each location that moved to what its new slot was designed to pay.
    static void SwapRewardData(std::span<MapData> locations, const std::vector<int>& order);
};

}  // namespace nebrix
