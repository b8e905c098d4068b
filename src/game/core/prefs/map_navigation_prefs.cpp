/*
 * Keeps the player's place on the map in the preferences, one key for each value. Nothing is
 * cached: a save writes through at once, and a load returns the stored value or, for an absent
 * key, a fallback. The selected map is the one index checked on its way in, by ClampMap; the
 * others are stored as given, so callers must pass and expect raw indices.
 */
#include "game/core/prefs/map_navigation_prefs.h"

#include "game/progression/design/global_game_data.h"
#include "game/progression/store/maps_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

// These texts name entries in existing saves: with another spelling the old value is no longer
// found and the fallback is returned.
constexpr std::string_view kLastPlayerMap = "LastPlayerMap";
constexpr std::string_view kLastPlayerLevel = "LastPlayerLevel";
constexpr std::string_view kSelectedPlayerMap = "SelectedPlayerMap";
constexpr std::string_view kSelectedPlayerLevel = "SelectedPlayerLevel";
constexpr std::string_view kLastPlay = "LastPlay";
constexpr std::string_view kIsFinalLevel = "IsFinalLevel";
constexpr std::string_view kIsClosedMap = "IsClosedMap";
constexpr std::string_view kIsNeverOpenedSpecialCategory = "IsNeverOpenedSpecialCategory";

// An index within the catalogue is returned unchanged, even for a closed or special map. With five
// maps, where 4 is special, 3 closed and 2 open, ClampMap(5) walks down from 4 and returns 2,
// while ClampMap(-1) returns 0.
int ClampMap(int map) {
    if (map < MapsDataBase::mapsCount()) return std::max(map, 0);
    for (int last = MapsDataBase::mapsCount() - 1; last >= 0; --last) {
        const bool isSpecial = MapsDataBase::data().maps.at(last).cardType == LocationsCardsDisplayType::Special;
        if (!isSpecial && MapsDataBase::GetMap(last).isOpen) return last;
    }
    return map;
}

}  // namespace

void MapNavigationPrefs::SaveLastPlayerMap(int map) {
    Prefs().SetInt(kLastPlayerMap, map);
}

int MapNavigationPrefs::LoadLastPlayerMap(int fallback) {
    return Prefs().GetInt(kLastPlayerMap, fallback);
}

void MapNavigationPrefs::SaveLastPlayerLevel(int level) {
    Prefs().SetInt(kLastPlayerLevel, level);
}

int MapNavigationPrefs::LoadLastPlayerLevel(int fallback) {
    return Prefs().GetInt(kLastPlayerLevel, fallback);
}

void MapNavigationPrefs::SaveSelectedPlayerMap(int map) {
    Prefs().SetInt(kSelectedPlayerMap, ClampMap(map));
}

int MapNavigationPrefs::LoadSelectedPlayerMap(int fallback) {
    return Prefs().GetInt(kSelectedPlayerMap, fallback);
}

void MapNavigationPrefs::SaveSelectedPlayerLevel(int level) {
    Prefs().SetInt(kSelectedPlayerLevel, level);
}

int MapNavigationPrefs::LoadSelectedPlayerLevel(int fallback) {
    return Prefs().GetInt(kSelectedPlayerLevel, fallback);
}

void MapNavigationPrefs::SaveIsLastPlay(bool playSelected) {
    Prefs().SetBool(kLastPlay, playSelected);
}

bool MapNavigationPrefs::LoadIsLastPlay(bool fallback) {
    return Prefs().GetBool(kLastPlay, fallback);
}

void MapNavigationPrefs::SaveIsFinalLevel(bool isFinal) {
    Prefs().SetBool(kIsFinalLevel, isFinal);
}

void MapNavigationPrefs::SaveIsClosedMap(bool closed) {
    Prefs().SetBool(kIsClosedMap, closed);
}

bool MapNavigationPrefs::LoadIsClosedMap(bool fallback) {
    return Prefs().GetBool(kIsClosedMap, fallback);
}

// Not the same as saving false: without the key, LoadIsClosedMap returns the caller's fallback
// again, which may be true.
void MapNavigationPrefs::DeleteIsClosedMap() {
    Prefs().DeleteKey(kIsClosedMap);
}

void MapNavigationPrefs::SaveIsNeverOpenedSpecialCategory(bool neverOpened) {
    Prefs().SetBool(kIsNeverOpenedSpecialCategory, neverOpened);
}

// An absent key means that nothing has been opened yet, hence the fixed fallback of true.
bool MapNavigationPrefs::LoadIsNeverOpenedSpecialCategory() {
    return Prefs().GetBool(kIsNeverOpenedSpecialCategory, true);
}

}  // namespace nebrix
