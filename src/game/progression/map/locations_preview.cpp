/*
 * Decides at creation whether the map shows the tutorial or a story location, instantiates that
 * preview below the root node and connects it to the level map. OnCreate settles the mode and
 * builds; OnEnable then refreshes the level map in the same mode, so it relies on the popup and
 * container that the build handed over. Story previews come from a record keyed by location. The
 * story build also writes the selected map and location to static state, which the rest of the map
 * reads.
 */
#include "game/progression/map/locations_preview.h"

#include "engine/data/asset.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/progression/map/location_preview.h"
#include "game/progression/map/show_all_levels.h"
#include "game/progression/pre_level/next_level_info_context.h"
#include "game/progression/reset/refresh_location_menu.h"
#include "game/progression/store/maps_data_base.h"

namespace nebrix {

ENGINE_RECORD(LocationsPreviewsBase);
ENGINE_COMPONENT(LocationsPreview);

const LocationsPreviewsBase& LocationsPreviewsBase::LoadFromResources() {
    return engine::LoadAsset<LocationsPreviewsBase>("Locations/Previews/LocationsPreviewsBase");
}

void LocationsPreviewsBase::Describe(engine::Fields& fields) {
    fields.Required("locationsPreviewsPrefabs", _locationsPreviewsPrefabs);
}

// A function's static is built at the first call, so a listener can connect before any preview
// exists.
engine::Signal<Locations>& LocationsPreview::onPreviewLoaded() {
    static engine::Signal<Locations> signal;
    return signal;
}

void LocationsPreview::Describe(engine::Fields& fields) {
    fields.Required("nextLevelInfoMenuContext", _nextLevelInfoMenuContext);
    fields.Required("refreshLocationMenuContext", _refreshLocationMenuContext);
    fields.Required("previewRootTransform", _previewRootTransform);
    fields.Required("showAllLevels", _showAllLevels);
    fields.Required("tutorialLocationPreview", _tutorialLocationPreview);
}

void LocationsPreview::OnCreate() {
    _isTutorial = LevelSelection::TutorialOnItsLocation() != nullptr;
    _isTutorial ? CreateTutorialPreview() : CreateStoryPreview();
    // This comes last because the story build sets currentLocation, which the listeners receive.
    // The tutorial build leaves it as it was.
    onPreviewLoaded().Emit(ApplicationController::currentLocation);
}

// At the scene's start this is the map's second build, the one that finds a level opened by the first.
void LocationsPreview::OnEnable() {
    _isTutorial ? _showAllLevels->RefreshTutorialMapsStatus() : _showAllLevels->RefreshStoryMapsStatus();
}

void LocationsPreview::CreateTutorialPreview() {
    TutorialLocationPreview& preview = _tutorialLocationPreview.Instantiate(*_previewRootTransform);
    Init(preview);
    NextLevelInfoMenu& popup = _nextLevelInfoMenuContext->GetMenu();
    preview.BindNextLevelInfo(popup);
    _showAllLevels->InitAsTutorialMode(popup);
}

void LocationsPreview::CreateStoryPreview() {
    MapsDataBase::currentMap = MapNavigationPrefs::LoadSelectedPlayerMap();
    const Locations location = MapsDataBase::GetMap(MapsDataBase::currentMap).locationType;
    ApplicationController::currentLocation = location;
    StoryLocationPreview& preview =
        LocationsPreviewsBase::LoadFromResources().GetPreviewPrefab(location).Instantiate(*_previewRootTransform);
    Init(preview);
    // The index follows the prefab's own locationType, so that field has to match the key under
    // which the record holds the prefab; otherwise the levels of another location would show.
    _showAllLevels->InitAsStoryMode(preview.uiContainer(), MapsDataBase::GetMapIndex(preview.locationType()),
                                    _nextLevelInfoMenuContext->GetMenu());
    // Taken back while it shows, as after a refund, the location gives way to the one that the player returns to.
    MapsDataBase::GetMap(MapsDataBase::currentMap).isOpen.onChange.Connect(this, [](bool isOpen) {
        // The saved selection is read at the moment of the change, so it need not be the map that
        // was chosen above.
        if (!isOpen) StartGame::ChangeActiveMap(MapNavigationPrefs::LoadSelectedPlayerMap());
    });
}

void LocationsPreview::Init(LocationPreview& preview) {
    // A story preview already uses the reset menu inside Init, so the dependencies go in first.
    preview.SetDependencies(_refreshLocationMenuContext->GetRefreshLocationMenu(), *_nextLevelInfoMenuContext);
    preview.Init();
}

}  // namespace nebrix
