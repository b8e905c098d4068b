/*
 * Turns presses on the map into stored choices in MapNavigationPrefs, which the pre-level popup
 * reads when it opens. Level choices are stored with selectedMap, while displayedMap follows
 * SelectDisplayedMap; both start from the stored map. A flag in the same prefs marks the location
 * as closed, and DoOpenPregame and OpenCurrentStoryLevel open nothing while it is set.
 * SetPregameLevel and SetLastLevel also set the popup's replay mode, so they have to run before it
 * opens.
 */
#include "game/progression/map/task_ui_controllers.h"

#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/kinds/bonus_gift.h"
#include "game/progression/pre_level/next_level_info_context.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/reset/location_tasks_refresh.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

constexpr float kTargetDelaySeconds = 1;
constexpr float kTargetScale = 1.2f;

// Walks down from the last map and stops at 0 whether or not that one is open. With five maps of
// which 0 and 1 are open, it passes 4, 3 and 2 and returns 1.
int NewestOpenMap() {
    int mapId = MapsDataBase::mapsCount() - 1;
    while (mapId > 0 && !MapsDataBase::GetMap(mapId).isOpen) --mapId;
    return mapId;
}

int LevelToGoOnWith(int mapId) {
    return MapDataExtension::TryGetLastUncompletedLevel(MapsDataBase::GetMap(mapId)).levelId;
}

}  // namespace

ENGINE_COMPONENT(TaskUIControllers);

void TaskUIControllers::Describe(engine::Fields& fields) {
    fields.Required("nextLevelInfoMenuContext", _nextLevelInfoMenuContext);
    fields.Optional("targetLink", _targetLink);
    fields.Optional("newTargetPosition", _newTargetPosition);
    fields.Operation("ToFirstMap", this, &TaskUIControllers::ToFirstMap);
    fields.Operation("SelectDisplayedMap", this, &TaskUIControllers::SelectDisplayedMap);
    fields.Operation("SetSelectedLocation", this, &TaskUIControllers::SetSelectedLocation);
    fields.Operation("SetPregameLevel", this, &TaskUIControllers::SetPregameLevel);
    fields.Operation("SetLastLevel", this, &TaskUIControllers::SetLastLevel);
    fields.Operation("LastLocationLevel", this, &TaskUIControllers::LastLocationLevel);
    fields.Operation("EnableTarget", this, &TaskUIControllers::EnableTarget);
}

void TaskUIControllers::OnStart() {
    selectedMap = displayedMap = MapNavigationPrefs::LoadSelectedPlayerMap();
    BonusGift::ShowUnclaimed();
    LocationTasksRefresh::TryGetResetBonus();
}

// Leaves selectedMap alone. SetSelectedLocation writes that field to the same stored value, so the
// later call of the two decides which map is stored.
void TaskUIControllers::SelectDisplayedMap(int mapId) {
    displayedMap = mapId;
    MapNavigationPrefs::SaveSelectedPlayerMap(mapId);
}

void TaskUIControllers::SetSelectedLocation() {
    MapNavigationPrefs::SaveSelectedPlayerMap(selectedMap);
}

void TaskUIControllers::SetPregameLevel(int levelId) {
    MapNavigationPrefs::SaveIsClosedMap(false);
    SetSelectedLocation();
    MapNavigationPrefs::SaveSelectedPlayerLevel(levelId);
    // The popup is fetched here, and made if need be, so that both settings are in place before
    // ShowLevelPregame opens it.
    NextLevelInfoMenu& popup = _nextLevelInfoMenuContext->GetMenu();
    popup.SetIsNotReplay(true);
    popup.SetIsSelectedLastLevel(false);
}

void TaskUIControllers::SetLastLevel() {
    const int mapId = NewestOpenMap();
    MapNavigationPrefs::SaveSelectedPlayerMap(mapId);
    MapNavigationPrefs::SaveLastPlayerLevel(LevelToGoOnWith(mapId));
    MapNavigationPrefs::SaveIsClosedMap(false);
    NextLevelInfoMenu& popup = _nextLevelInfoMenuContext->GetMenu();
    popup.SetIsNotReplay(false);
    popup.SetIsSelectedLastLevel(true);
}

void TaskUIControllers::LastLocationLevel() {
    if (TutorialController* tutorial = LevelSelection::TutorialOnItsLocation()) {
        tutorial->SetCurrentLevel(tutorial->GetLastUnlockedLevel());
    } else if (refactored::MapData& map = MapsDataBase::GetMap(selectedMap); map.isOpen) {
        const auto [levelId, found] = MapDataExtension::TryGetLastUncompletedLevel(map);
        MapNavigationPrefs::DeleteIsClosedMap();
        SetSelectedLocation();
        // When the search finds no uncompleted level, the choice falls back to level 0.
        MapNavigationPrefs::SaveSelectedPlayerLevel(found ? levelId : 0);
    } else {
        // Nothing else is stored, so the previous choice stays in the prefs and the flag alone
        // keeps the popup from opening with it.
        MapNavigationPrefs::SaveIsClosedMap(true);
    }
}

void TaskUIControllers::EnableTarget(int index) {
    StartRoutine(ShowTarget(static_cast<size_t>(index)));
}

engine::Routine TaskUIControllers::ShowTarget(size_t index) {
    co_await engine::RealSeconds(kTargetDelaySeconds);
    // Both lists are read at the same index, so each pointer needs a position of its own. An index
    // outside either list makes at() throw, and so does a negative one, which EnableTarget's cast
    // turns into a huge number.
    engine::Node& pointer =
        _targetLink.at(index).Instantiate(*ApplicationController::mainCanvas, _newTargetPosition.at(index));
    pointer.SetTag("TutorialButton");
    pointer.SetLocalScale(pointer.localScale() * kTargetScale);
}

}  // namespace nebrix
