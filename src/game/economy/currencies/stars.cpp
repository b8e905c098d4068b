/*
 * Keeps the stars in memory and in the preferences: one total, and one count per location slot.
 * Changes update the memory first, and UpdateViews then writes the value out and refreshes the
 * skins button's hint. The total and the location counts are separate, so adding to one leaves the
 * other alone.
 */
#include "game/economy/currencies/stars.h"

#include <fmt/format.h>

#include "engine/host/application.h"
#include "game/progression/store/maps_data_base.h"
#include "game/skins/ui/skins_button_hint_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view COUNT_NAME = "Stars";
constexpr std::string_view LOCATION_COUNT_NAME = "LocationStars_";

std::string LocationKey(int mapId) {
    // The prefix already ends in an underscore, so slot 3 is stored under "LocationStars__3".
    // Changing the pattern would lose sight of saved counts.
    return fmt::format("{}_{}", LOCATION_COUNT_NAME, mapId);
}

}  // namespace

void StarsMoney::LoadData() {
    _count = Prefs().GetInt(COUNT_NAME);
}

void StarsMoney::Add(int amount) {
    _count += amount;
    UpdateViews();
}

void StarsMoney::UpdateViews() const {
    Prefs().SetInt(COUNT_NAME, _count);
    SkinsButtonHintController::UpdateRegistered();
}

void CurrentLocationStars::LoadData() {
    for (int mapId = 0; mapId < MapsDataBase::mapsCount(); ++mapId) {
        const std::string key = LocationKey(mapId);
        // HasKey tells a stored 0 from a count never stored, so a location set to 0 does not get
        // its stars back from the completed tasks. emplace leaves slots already in the map
        // unchanged.
        _count.emplace(
            mapId, Prefs().HasKey(key) ? Prefs().GetInt(key) : MapsDataBase::GetMap(mapId).completeTasksCount.value());
    }
    _count.emplace(kTutorialMapId, Prefs().GetInt(LocationKey(kTutorialMapId)));
}

int CurrentLocationStars::GetCount(int mapId) const {
    // Looks up without adding an entry; an unknown slot counts as 0.
    const auto entry = _count.find(mapId);
    return entry == _count.end() ? 0 : int{entry->second};
}

void CurrentLocationStars::SetAmount(int mapId, int amount) {
    _count[mapId] = amount;
    UpdateViews(mapId);
}

void CurrentLocationStars::UpdateViews(int mapId) const {
    Prefs().SetInt(LocationKey(mapId), GetCount(mapId));
    SkinsButtonHintController::UpdateRegistered();
}

StarsMoney& Stars::global() {
    static engine::UntilShutdown<StarsMoney> stars;
    return stars.Get();
}

CurrentLocationStars& Stars::location() {
    static engine::UntilShutdown<CurrentLocationStars> stars;
    return stars.Get();
}

void Stars::LoadData() {
    global().LoadData();
    location().LoadData();
}

}  // namespace nebrix
