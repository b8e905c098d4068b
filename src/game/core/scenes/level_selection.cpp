/*
 * Turns stored indexes, or the state of the tutorial, into the current selection: the indexes in
 * MapsDataBase, the location in ApplicationController and the mode applied to that location. Both
 * story paths go through SelectStoryLevel, which corrects the indexes first. The tutorial path
 * leaves the map and level indexes as they are.
 */
#include "game/core/scenes/level_selection.h"

#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/state/application_controller.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

/// A stored index that names nothing reads as the first.
int OrFirst(int index, int count) {
    // Of 3 entries, index 2 stays 2, while 3 and -1 both become 0.
    return index >= 0 && index < count ? index : 0;
}

void SelectStoryLevel(int mapId, int levelId) {
    MapsDataBase::currentMap = OrFirst(mapId, MapsDataBase::mapsCount());
    refactored::MapData& map = MapsDataBase::GetMap(MapsDataBase::currentMap);
    // The map has to be settled first, because the number of levels is that of the chosen map.
    MapsDataBase::currentLevel = OrFirst(levelId, map.levelsCount());
    const engine::Ref<GameController> location = map.gameController();
    LevelSelection::SelectLocation(*location);
    location->ApplyStoryMode(MapsDataBase::GetCurrentLevel().gameModes);
}

}  // namespace

TutorialController* LevelSelection::TutorialOnItsLocation() {
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->isTutorialActive() && tutorial->isTutorialLocationSelected() ? tutorial : nullptr;
}

void LevelSelection::SelectLocation(GameController& location) {
    ApplicationController::gameController = location;
    ApplicationController::currentLocation = location.location;
}

void LevelSelection::SelectTutorialLevel(const TutorialController& tutorial) {
    GameController& location = GameController::LoadTutorialControllerFromResources();
    SelectLocation(location);
    location.ApplyTutorialMode(tutorial.GetModeParameter(tutorial.data().currentLevelId).mode);
}

void LevelSelection::SelectLastPlayedLevel() {
    SelectStoryLevel(MapNavigationPrefs::LoadLastPlayerMap(), MapNavigationPrefs::LoadLastPlayerLevel());
}

void LevelSelection::SelectChosenLevel() {
    SelectStoryLevel(MapNavigationPrefs::LoadSelectedPlayerMap(), MapNavigationPrefs::LoadSelectedPlayerLevel());
    // Stores the indexes as corrected, not as loaded: a selected level 9 on a map of 5 levels is
    // kept as level 0.
    MapNavigationPrefs::SaveLastPlayerMap(MapsDataBase::currentMap);
    MapNavigationPrefs::SaveLastPlayerLevel(MapsDataBase::currentLevel);
}

}  // namespace nebrix
