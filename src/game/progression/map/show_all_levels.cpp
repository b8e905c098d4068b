/*
 * Ties the location on screen to its row of levels, its reset button and the Play button. An Init
 * call has to come first, because it stores the popup, and in story mode also the container and
 * the map index, that the refresh dereferences. A refresh can be repeated: in story mode it
 * rebuilds the row and sets the buttons from the current progress. The sign for full completion
 * and the bounce of the reset button are handled outside it.
 */
#include "game/progression/map/show_all_levels.h"

#include "engine/base/log.h"
#include "engine/tween/motions.h"
#include "game/progression/map/location_preview.h"
#include "game/progression/map/show_level_buttons.h"
#include "game/progression/map/task_ui_controllers.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/reset/refresh_tasks_menu_button.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/ui/menus/open_current_level_button.h"

namespace nebrix {
ENGINE_COMPONENT(ShowAllLevels);

bool ShowAllLevels::IsShowWarning(int mapId) {
    return LocationsWarningsPrefs::LoadIsShowLocationWarningIco(mapId);
}

void ShowAllLevels::Describe(engine::Fields& fields) {
    fields.Required("showLevelPregamePlayButton", _showLevelPregamePlayButton);
    fields.Required("controller", _controller);
    fields.Optional("bounceStartScale", _bounceStartScale);
    fields.Optional("bounceEndScale", _bounceEndScale);
    fields.Optional("bounceDuration", _bounceDuration);
    fields.Optional("bounceEase", _bounceEase);
}

void ShowAllLevels::InitAsStoryMode(UiLocationDataContainer& container, int mapId, NextLevelInfoMenu& popup) {
    _nextLevelMenuInfo = popup;
    _currentMapDataIndex = mapId;
    _currentUILocationDataContainer = container;
    UpdateFullCompleteIndicators();
    RefreshStoryMapsStatus();
    // Started here and not in the refresh, which runs again on enabling and would put another
    // endless tween on the same button.
    if (MapDataExtension::HasAllStars(MapsDataBase::GetMap(mapId)) && IsShowWarning(mapId)) BounceResetButton();
}

void ShowAllLevels::InitAsTutorialMode(NextLevelInfoMenu& popup) {
    _nextLevelMenuInfo = popup;
}

void ShowAllLevels::RefreshStoryMapsStatus() {
    _showLevelPregamePlayButton->Init(*_nextLevelMenuInfo);
    const UiLocationDataContainer& container = *_currentUILocationDataContainer;
    // The row is built for a closed location too, so that its levels show as inactive; the steps
    // after the check below are for an open one.
    container.mapLevels->Init(*_controller, _currentMapDataIndex, *_nextLevelMenuInfo);
    const bool isOpen = MapsDataBase::GetMap(_currentMapDataIndex).isOpen;
    _showLevelPregamePlayButton->SetAvailable(isOpen);
    if (!isOpen) return;
    container.mapResetLocationButtons->Show();
    container.mapOpenInfo->SetActive(false);
}

// The tutorial build stores no container, so the Play button is all there is to refresh here.
void ShowAllLevels::RefreshTutorialMapsStatus() {
    _showLevelPregamePlayButton->Init(*_nextLevelMenuInfo);
}

// The refresh does not call this, so a change in completion shows only after a separate call.
void ShowAllLevels::UpdateFullCompleteIndicators() {
    _currentUILocationDataContainer->mapFullCompleteIndicators->SetActive(
        MapDataExtension::IsFullComplete(MapsDataBase::GetMap(_currentMapDataIndex)));
}

void ShowAllLevels::BounceResetButton() {
    engine::Log::Info("___Show reset warning");
    engine::Node& button = _currentUILocationDataContainer->mapResetLocationButtons->node();
    // With the default values the button grows from 1 to 1.15 in half a second, shrinks back in
    // the next half, and repeats this without end.
    button.SetLocalScale(_bounceStartScale);
    engine::ScaleTo(button, _bounceEndScale, _bounceDuration)
        .Ease(_bounceEase)
        .Loops(engine::Tween::kForever, engine::LoopType::Yoyo)
        .Unscaled();
}

}  // namespace nebrix
