/*
 * Fills a location's preview on the map with its picture and level controls, and ties its buttons
 * to the menus they open. Describe binds the scene fields, SetDependencies hands over the reset
 * menu and the pre-level context, and Init may run only after both. A story preview takes its
 * name, stars and icon from the location's map and opens the popup with the current level. A
 * tutorial preview takes its picture from the current tutorial mode and opens the popup with the
 * level that was pressed.
 */
#include "game/progression/map/location_preview.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/context_hub.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/locations_menu/location_card_stars_slider.h"
#include "game/progression/map/show_level_buttons.h"
#include "game/progression/map/tutorial_level_buttons.h"
#include "game/progression/pre_level/next_level_info_context.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/reset/refresh_location_menu.h"
#include "game/progression/reset/refresh_tasks_menu_button.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {

ENGINE_COMPONENT(UiLocationDataContainer);
ENGINE_COMPONENT(StoryLocationPreview);
ENGINE_COMPONENT(TutorialLocationPreview);

void UiLocationDataContainer::Describe(engine::Fields& fields) {
    fields.Required("mapLevels", mapLevels);
    fields.Required("mapFullCompleteIndicators", mapFullCompleteIndicators);
    fields.Required("mapOpenInfo", mapOpenInfo);
    fields.Required("mapResetLocationButtons", mapResetLocationButtons);
    fields.Required("openPregameButton", openPregameButton);
}

void LocationPreview::Describe(engine::Fields& fields) {
    fields.Required("locationType", _locationType);
}

void LocationPreview::SetDependencies(RefreshLocationMenu& refreshLocationMenu,
                                      NextLevelInfoContext& nextLevelInfoMenuContext) {
    _refreshLocationMenu = refreshLocationMenu;
    _nextLevelInfoMenuContext = nextLevelInfoMenuContext;
}

void StoryLocationPreview::Describe(engine::Fields& fields) {
    LocationPreview::Describe(fields);
    fields.Required("uiContainer", _uiContainer);
    fields.Required("name", _name);
    fields.Required("stars", _stars);
    fields.Optional("icon", _icon);
}

void StoryLocationPreview::Init() {
    const refactored::MapData& map = MapsDataBase::GetMap(locationType());
    _name->SetTerm(map.design().nameTerm());
    _stars->SetCount(map.completeTasksCount, MapDataExtension::GetMaxTaskCount(map));
    // The null test comes first because the field is optional; a sprite that is already set is
    // kept.
    if (_icon && !_icon->sprite()) _icon->SetSprite(map.design().ico);

    _uiContainer->mapResetLocationButtons->Init([this] { _refreshLocationMenu->Show(); });
    // Inactive buttons are searched too, since one that is revealed later would otherwise have no
    // menu. The reset menu is dereferenced during Init, so SetDependencies must have come first.
    for (OpenResetForm* button : node().GetAllInChildren<OpenResetForm>(engine::Search::IncludeInactive)) {
        button->SetDependencies(*_refreshLocationMenu);
    }
    // The menu is fetched at the click, not while the preview is built.
    _uiContainer->openPregameButton->SetOnClick(
        [this] { _nextLevelInfoMenuContext->GetMenu().OpenWithCurrentLevel(); });
}

void TutorialLocationPreview::Describe(engine::Fields& fields) {
    LocationPreview::Describe(fields);
    fields.Required("tutorialLevelButtons", _tutorialLevelButtons);
    fields.Required("previewImage", _previewImage);
}

void TutorialLocationPreview::Init() {
    _tutorialLevelButtons->Init([this](int levelId) { ShowPregameView(levelId); });
    InitPreview();
}

void TutorialLocationPreview::InitPreview() {
    _previewImage->SetSprite(TutorialModesContainer::LoadFromResources().GetCurrentParameters().scenePreview);
}

// The level buttons themselves are the receiver of the signal, not this preview.
void TutorialLocationPreview::BindNextLevelInfo(NextLevelInfoMenu& popup) {
    popup.onClosed.Connect(_tutorialLevelButtons.get(), &TutorialLevelButtons::UpdateWarningState);
}

// Without a tutorial controller the press does nothing. The controller is given the level before
// the popup opens, so both work on the same one.
void TutorialLocationPreview::ShowPregameView(int levelId) {
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial) return;
    tutorial->SetCurrentLevel(levelId);
    _nextLevelInfoMenuContext->GetMenu().OpenWithTutorialLevel(levelId);
}

}  // namespace nebrix
