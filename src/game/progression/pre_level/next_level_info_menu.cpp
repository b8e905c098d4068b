/*
 * Fills and opens the popup shown before a match, for a story level or a tutorial level. Both ways
 * pass through Open, which stores the play action, shows the mode and follows the choice of
 * boosters; the header and the tasks are filled after that. The play action waits in the buttons
 * until a press, then selects the level and starts the match. The story header is read from
 * MapNavigationPrefs, so the level has to be stored there before the popup opens. CloseMenu ends
 * the listening that Open began.
 */
#include "game/progression/pre_level/next_level_info_menu.h"

#include "engine/ui/label.h"
#include "game/boosters/ui/booster_view.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/start_game.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/map/task_ui_controllers.h"
#include "game/progression/pre_level/next_level_info_chosen_boosters_preview.h"
#include "game/progression/pre_level/next_level_skin_info_view.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/ui/task_info_tab.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/menus/play_match_button.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using App = ApplicationController;

class CloseNextLevelInfoMenu final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("menu", _menu);
        BaseButtonListener::Describe(fields);
    }

private:
    void OnClick() override { _menu->CloseMenu(); }

    engine::Ref<NextLevelInfoMenu> _menu;
};
ENGINE_COMPONENT(CloseNextLevelInfoMenu);

}  // namespace

ENGINE_COMPONENT(NextLevelInfoMenu);

// One signal for all menus, built on the first call, so a listener can connect before any popup
// exists.
engine::Signal<int>& NextLevelInfoMenu::onOpenedWithTutorialLevel() {
    static engine::Signal<int> signal;
    return signal;
}

void NextLevelInfoMenu::Describe(engine::Fields& fields) {
    fields.Required("header", _header);
    fields.Required("modeName", _modeName);
    fields.Required("modeDescription", _modeDescription);
    fields.Required("mainTaskUI", _mainTaskUI);
    fields.Required("additionalTasksUI", _additionalTasksUI);
    fields.Required("skinInfoView", _skinInfoView);
    fields.Required("boosterPreview", _boosterPreview);
    fields.Required("playMatchButton", _playMatchButton);
    fields.Required("playMatchWithAutoButton", _playMatchWithAutoButton);
    fields.Operation("CloseMenu", this, &NextLevelInfoMenu::CloseMenu);
}

void NextLevelInfoMenu::Initialize(SkinsMenuContext& skinsMenu, TaskUIControllers& taskUIControllers) {
    _taskUIControllers = taskUIControllers;
    _skinInfoView->Initialize(skinsMenu);
    _mainTaskUI->Initialize();
    for (const auto& row : _additionalTasksUI) row->Initialize();
}

void NextLevelInfoMenu::OpenMenuWithStoryLevel(int mapId, int levelId, bool showTasksProgressBar) {
    selectedMap = mapId;
    // The scene follows `mapId` in normal play and the last played map in a replay, so the replay
    // mode has to be set before this call.
    App::sceneIndex = MapsDataBase::GetMap(_isNotReplay ? mapId : MapNavigationPrefs::LoadLastPlayerMap()).sceneId;
    MapNavigationPrefs::SaveIsLastPlay(_isNotReplay);

    refactored::LevelData& level = MapsDataBase::GetMap(mapId).GetLevel(levelId);
    Open(level.gameModes, [=] { PlayStoryLevel(mapId, levelId); });
    SetHeader();
    SetTaskData(level, showTasksProgressBar);
}

void NextLevelInfoMenu::OpenWithTutorialLevel(int levelId) {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial) return;
    onOpenedWithTutorialLevel().Emit(levelId);
    Open(tutorial->GetModeParameter(levelId).mode, [=] { PlayLevelTutorial(levelId); });
    SetTutorialHeader(levelId);
    if (const auto* mode = tutorial->GetGameModeParameters(levelId)) SetTutorialTaskData(mode->taskConfig, levelId);
}

void NextLevelInfoMenu::OpenWithCurrentLevel() {
    LevelSelection::TutorialOnItsLocation() ? OpenWithCurrentTutorialLevel() : OpenCurrentStoryLevel();
}

// Uses the tutorial pointer without a test, since OpenWithCurrentLevel has just checked it.
// Another caller has to make that check first.
void NextLevelInfoMenu::OpenWithCurrentTutorialLevel() {
    OpenWithTutorialLevel(LevelSelection::TutorialOnItsLocation()->GetLastUnlockedLevel());
}

void NextLevelInfoMenu::OpenCurrentStoryLevel() {
    const int mapId = MapNavigationPrefs::LoadSelectedPlayerMap();
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    // Also a location locked again, as by a refund, while it was the one selected.
    if (MapNavigationPrefs::LoadIsClosedMap() || !map.isOpen) return;
    AudioSystem::Play(AudioSystem::ui().moveInfoBack);
    MapDataExtension::LevelSearch next = MapDataExtension::TryGetLastUncompletedLevel(map);
    // An uncompleted level comes first. Only when there is none does this search pick a level that
    // still lacks stars.
    if (!next.found) next = MapDataExtension::TryGetFirstLevelWithoutAllStars(map);
    // Stores the level and sets the popup's replay mode before the opening call, which depends on
    // both.
    _taskUIControllers->SetPregameLevel(next.levelId);
    OpenMenuWithStoryLevel(mapId, next.levelId, false);
}

void NextLevelInfoMenu::Preload() {
    refactored::LevelData& level = MapsDataBase::GetMap(MapNavigationPrefs::LoadSelectedPlayerMap())
                                       .GetLevel(MapNavigationPrefs::LoadSelectedPlayerLevel());
    // Show and not Open: no play action is set and no booster listener is added, so both are left
    // to the later opening.
    Show(level.gameModes);
    // The choice of boosters as it stands: only the player's opening drops those that ran out.
    _boosterPreview->UpdateUI();
    UpdateBoosters();
    SetHeader();
    SetTaskData(level, false);
}

void NextLevelInfoMenu::Open(GameModeTypes mode, const Action& play) {
    _playMatchButton->SetPlayAction(play);
    _playMatchWithAutoButton->SetPlayAction([play] { PlayLevelWithReward(play); });
    Show(mode);
    _boosterPreview->OnOpen();
    // Comes after OnOpen, so the tiles refresh once the kinds without stock have been dropped from
    // the choice.
    UpdateBoosters();
}

void NextLevelInfoMenu::Show(GameModeTypes mode) {
    node().SetActive(true);

    const ModeTerms terms = GameModeExtension::GetModeTerm(mode);
    _modeName->SetTerm(terms.name);
    _modeDescription->SetTerm(terms.description);
    _skinInfoView->UpdateUI();
}

void NextLevelInfoMenu::CloseMenu() {
    // Listeners run while the popup is still active and the preview still connected.
    onClosed.Emit();
    node().SetActive(false);
    _boosterPreview->OnClosed();
}

void NextLevelInfoMenu::SetHeader() {
    _header->SetTerm(MapsDataBase::GetMap(MapNavigationPrefs::LoadSelectedPlayerMap()).design().nameTerm());
    // Appends to the text that SetTerm has just set; without setting the term afresh each time,
    // the numbers would pile up. Level ids start at 0, so id 4 adds ` 5/15`.
    _header->SetText(_header->text() + fmt::format(" {0}/15", MapNavigationPrefs::LoadSelectedPlayerLevel() + 1));
}

void NextLevelInfoMenu::SetTutorialHeader(int levelId) {
    _header->SetTerm("UI/Tutorial");
    _header->SetText(_header->text() + fmt::format(" {0}/2", levelId + 1));
}

void NextLevelInfoMenu::SetTaskData(refactored::LevelData& level, bool showProgressBar) {
    _mainTaskUI->SetTaskData(level.GetActiveTask(0), 0, false);
    // Slot 0 belongs to the main row, so the additional rows begin at slot 1.
    for (int slot = 1; const auto& row : _additionalTasksUI) {
        row->SetTaskData(level.GetActiveTask(slot), slot, showProgressBar);
        ++slot;
    }
}

void NextLevelInfoMenu::SetTutorialTaskData(std::span<const TutorialTaskConfig> tasks, int levelId) {
    // `tasks` must hold at least one entry, since front() on an empty span is undefined.
    _mainTaskUI->SetTutorialTaskData(tasks.front(), levelId, 0, false);
    for (int slot = 1; const auto& row : _additionalTasksUI) {
        // With two tasks, the row of slot 1 is filled and opened and the later ones are locked.
        // ToOpenState is needed because a level with fewer tasks may have locked the row before.
        if (slot < std::ssize(tasks)) {
            row->SetTutorialTaskData(tasks[slot], levelId, slot, false);
            row->ToOpenState();
        } else {
            row->ToLockedTutorialState();
        }
        ++slot;
    }
}

void NextLevelInfoMenu::UpdateBoosters() {
    for (BoosterView* tile : node().GetAllInChildren<BoosterView>(engine::Search::IncludeInactive)) tile->UpdateState();
}

void NextLevelInfoMenu::PlayStoryLevel(int mapId, int levelId) {
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    App::gameController = map.gameController();
    // The location is read from the controller, so the controller has to be set first.
    App::currentLocation = App::gameController->location;
    MapsDataBase::currentMap = mapId;
    MapsDataBase::currentLevel = levelId;
    App::gameController->ApplyStoryMode(map.GetLevel(levelId).gameModes);
    StartGame::PlayMatch();
}

void NextLevelInfoMenu::PlayLevelTutorial(int levelId) {
    // The tutorial is looked up again at the press, because it may have gone since the popup
    // opened.
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial) return;
    tutorial->SetCurrentLevel(levelId);
    StartGame::StartTutorialMode(GameController::LoadTutorialControllerFromResources(),
                                 tutorial->GetModeParameter(levelId).mode, tutorial->GetSceneId());
}

void NextLevelInfoMenu::PlayLevelWithReward(const Action& play) {
    // The lambda holds its own copy of the action, so the action can still be called after this
    // function has returned.
    GameADS::TryShowReward([play] { OnRewardSuccess(play); });
}

void NextLevelInfoMenu::OnRewardSuccess(const Action& play) {
    // Set before the action runs, because the action itself starts the match.
    App::isAutoPlayGame = true;
    play();
}

}  // namespace nebrix
