/*
 * Finds the match parameters of a location within one kind of play. The record holds one container
 * for the story and one for each event, and a caller picks the container first and then asks it
 * for the location.
 */
#include "game/progression/design/locations_data_container.h"

#include "game/core/containers/game_controller.h"

namespace nebrix {

ENGINE_RECORD(LocationsDataContainersContainer);

void LocationsDataContainer::Describe(engine::Fields& fields) {
    fields.Required("locationsData", _locationsData);
}

// Searches in data order, so if a location is listed twice the first entry is used.
GameController* LocationsDataContainer::GetLocationData(Locations location) const {
    for (const auto& controller : _locationsData) {
        if (controller->location == location) return &*controller;
    }
    return nullptr;
}

const LocationsDataContainersContainer& LocationsDataContainersContainer::instance() {
    return engine::LoadAsset<LocationsDataContainersContainer>("LocationControllers/LocationsDataContainersContainer");
}

void LocationsDataContainersContainer::Describe(engine::Fields& fields) {
    // Only the story must be present. An event left out of the data keeps an empty container,
    // whose lookups return null.
    fields.Required("story", story);
    fields.Optional("collectingObjectsEvent", collectingObjectsEvent);
    fields.Optional("goldenFeverEvent", goldenFeverEvent);
    fields.Optional("oddityEvent", oddityEvent);
    fields.Optional("enemiesHuntEvent", enemiesHuntEvent);
    fields.Optional("timeIncreasingEvent", timeIncreasingEvent);
}

}  // namespace nebrix
