#pragma once

#include <vector>

#include "engine/data/asset.h"
#include "game/progression/locations.h"

namespace nebrix {

class GameController;

/// The match parameters of the locations of one kind of play.
class LocationsDataContainer {
public:
    void Describe(engine::Fields& fields);

    /// Null when the location has none.
    GameController* GetLocationData(Locations location) const;

private:
    std::vector<engine::Asset<GameController>> _locationsData;
};

struct LocationsDataContainersContainer final : engine::Record {
    static const LocationsDataContainersContainer& instance();

    void Describe(engine::Fields& fields) override;

    LocationsDataContainer story;
    LocationsDataContainer collectingObjectsEvent;
    LocationsDataContainer goldenFeverEvent;
    LocationsDataContainer oddityEvent;
    LocationsDataContainer enemiesHuntEvent;
    LocationsDataContainer timeIncreasingEvent;
};

}  // namespace nebrix
