/*
 * Fills and shows the results of a story or tutorial level. Initialize wires the task tabs,
 * SetTaskData or SetTutorialTaskData fills them, and Show activates the screen together with the
 * panels added until then. A slot number ties the data together: slot 0 is the main tab, the
 * additional tabs follow from 1, and the same number picks the star and the task. Completing an
 * additional task on the open screen lights the stars again and may reveal the next map. Both ways
 * out finish by unloading the location.
 */
#include "game/hud/after_game/after_game_menu.h"

#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/economy/energy/game_energy.h"
#include "game/hud/after_game/after_game_sub_menu.h"
#include "game/hud/after_game/after_game_task_info_tap.h"
#include "game/hud/hud_support.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/locations.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_task_config.h"
#include "platform/preferences.h"

namespace nebrix {

ENGINE_COMPONENT(AfterGameMenu);

void AfterGameMenu::Describe(engine::Fields& fields) {
    fields.Required("header", _header);
    fields.Required("mainTaskUI", _mainTaskUI);
    fields.Required("additionalTasksUI", _additionalTasksUI);
    fields.Required("stars", _stars);
    fields.Required("modeName", _modeName);
    fields.Required("modeDescription", _modeDescription);
    fields.Required("heart", _heart);
    fields.Required("textFadeAnimation", _textFadeAnimation);
    fields.Required("nextMapButton", _nextMapButton);
    fields.Operation("LoadMainMenu", this, &AfterGameMenu::LoadMainMenu);
    fields.Operation("LoadMainMenuWithNextLocation", this, &AfterGameMenu::LoadMainMenuWithNextLocation);
}

void AfterGameMenu::Initialize() {
    _mainTaskUI->Initialize();
    for (const auto& tab : _additionalTasksUI) {
        tab->Initialize();
        // A task completed from its tab can also earn the star that opens the next map. The stars
        // and the button are therefore both refreshed, since Show has usually run by then.
        tab->onCompleted.Connect(this, [this] {
            LightStoryStars();
            OfferNextMap();
        });
    }
}

void AfterGameMenu::AddSubMenu(AfterGameSubMenu& subMenu) {
    _subMenus.emplace_back(subMenu);
}

void AfterGameMenu::SetTaskData() {
    // Takes a story task by its slot and lets the task's type decide whether the tab gets a
    // progress bar.
    const auto fill = [](TaskInfoTab& tab, int slot) {
        refactored::TaskData& task = MapsDataBase::GetTask(slot);
        tab.SetTaskData(task, slot, TaskTypeExtension::IsTaskHaveProgress(task.taskType));
    };
    fill(*_mainTaskUI, 0);
    // The main tab has taken slot 0, so with two additional tabs these get slots 1 and 2.
    for (int slot = 1; const auto& tab : _additionalTasksUI) fill(*tab, slot++);
    ShowMode(MapsDataBase::GetCurrentLevel().gameModes);
    LightStoryStars();
}

void AfterGameMenu::SetTutorialTaskData() {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    // Without a tutorial controller the tabs, stars and mode texts keep what they had.
    if (!tutorial) return;
    const int level = tutorial->data().currentLevelId;
    const std::span<const TutorialTaskConfig> tasks = tutorial->GetTasks(level);
    const auto fill = [&](TaskInfoTab& tab, int slot) {
        // A tutorial level may have fewer tasks than the screen has tabs. With two tasks, slots 0
        // and 1 are filled and slot 2 is locked, which also keeps tasks[slot] within the span.
        if (slot >= std::ssize(tasks)) return tab.ToLockedTutorialState();
        tab.ToOpenState();
        tab.SetTutorialTaskData(tasks[slot], level, slot, false);
        _stars.at(slot)->SetActive(tutorial->IsTaskComplete(level, slot));
    };
    fill(*_mainTaskUI, 0);
    for (int slot = 1; const auto& tab : _additionalTasksUI) fill(*tab, slot++);
    ShowMode(tutorial->GetModeParameter(level).mode);
}

void AfterGameMenu::ShowMode(GameModeTypes mode) {
    const ModeTerms terms = GameModeExtension::GetModeTerm(mode);
    _modeName->SetTerm(terms.name);
    _modeDescription->SetTerm(terms.description);
}

// Reads the completion of every slot afresh, so it can be called again whenever a task changes.
// The stars must stand in slot order.
void AfterGameMenu::LightStoryStars() {
    for (int slot = 0; const auto& star : _stars) star->SetActive(MapsDataBase::GetTask(slot++).isCompleted);
}

void AfterGameMenu::Show(bool isLose, bool isTutorial) {
    node().SetActive(true);
    // Panels added after this point are not shown by this call.
    for (const auto& subMenu : _subMenus) subMenu->Show();

    if (isTutorial) {
        const int level = ContextHUB<TutorialController>::TryGet()->data().currentLevelId;
        _header->SetText(FormatLevelName("UI/Tutorial", level, TutorialController::LEVELS_COUNT));
    } else {
        refactored::MapData& map = MapsDataBase::GetMap(MapNavigationPrefs::LoadSelectedPlayerMap());
        _header->SetText(FormatLevelName("Locations/" + map.sceneLocalizeName.value(),
                                         MapNavigationPrefs::LoadSelectedPlayerLevel(), map.levelsCount()));
        OfferNextMap();
    }
    // Set on every call, so a heart left from an earlier loss disappears after a win.
    _heart->SetActive(isLose && GameEnergy::HaveToLoseEnergyOnThisLevel());
}

// Touches the button only on the last level of a map that has a next one, and then shows it only
// if that map is open. In other cases the button keeps its present state. Show calls it, and so
// does a completed additional task.
void AfterGameMenu::OfferNextMap() {
    const std::optional<int> next = MapsDataBase::TryGetNextMapId();
    if (next && MapsDataBase::IsCurrentLevelLast())
        _nextMapButton->SetActive(MapsDataBase::GetMap(*next).isOpen.value());
}

// The fade is started but not waited for, so unloading begins right after it.
void AfterGameMenu::LoadMainMenu() {
    _textFadeAnimation->Play();
    StartGame::UnloadLocation();
}

// Moves the player's selection to the first level of the next map before leaving. A next map must
// exist, because value() throws on an empty optional.
void AfterGameMenu::LoadMainMenuWithNextLocation() {
    const int mapId = MapsDataBase::TryGetNextMapId().value();
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    // The location is kept twice, as text in the preferences and as a value in
    // ApplicationController. Both must change together, or the stored and the running state would
    // name different maps.
    platform::Prefs().SetString(PlayerPrefsController::CurrentLocation, engine::ToText(map.locationType));
    ApplicationController::gameController->ApplyStoryMode(map.GetLevel(0).gameModes);
    ApplicationController::currentLocation = map.locationType;

    MapNavigationPrefs::SaveSelectedPlayerMap(mapId);
    MapNavigationPrefs::SaveLastPlayerMap(mapId);
    // Levels count from 0 here. The old level number belongs to the map being left, so it is
    // replaced along with the map.
    MapNavigationPrefs::SaveSelectedPlayerLevel(0);
    MapNavigationPrefs::SaveLastPlayerLevel(0);
    StartGame::UnloadLocation();
}

}  // namespace nebrix
