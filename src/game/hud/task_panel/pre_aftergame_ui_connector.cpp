/*
 * Fills the task panel from the saved selection of map and level. Display is the entry, run at
 * each enabling: it takes the tutorial's branch or the story's, and the flags for pregame and
 * pause decide what else is touched. The rows draw the tasks themselves, while this code chooses
 * which buttons may be seen and pressed. In a pregame it also sets up the coming match by storing
 * the scene, the controller and whether it is a replay. After a match it hands over to the
 * next-location view once a location or the tutorial is finished.
 */
#include "game/hud/task_panel/pre_aftergame_ui_connector.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/state/local_information.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/hud/task_panel/close_pregame.h"
#include "game/hud/task_panel/match_status_display.h"
#include "game/hud/task_panel/task_panel_row.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/progression/design/global_game_data.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"

namespace nebrix {
namespace {

using App = ApplicationController;

// A special map counts as last even where another id follows it, so its end never leads on to a
// next location.
bool IsLastMap(int mapId) {
    const bool isSpecial = MapsDataBase::data().GetMap(mapId).cardType == LocationsCardsDisplayType::Special;
    return isSpecial || !MapsDataBase::TryGetNextMapId(mapId);
}

// Letter case is ignored, so "IapBoosters" and "booster_row" both match. The letters pass as
// unsigned char because std::tolower is undefined for negative values other than EOF.
bool IsAboutBoosters(const engine::Node* node) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(node->name(), std::string_view("booster"), {}, lower, lower).empty();
}

}  // namespace

/// The buttons that follow a location's last level.
class AftergameNextLocationView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("nextLocationButton", _nextLocationButton);
        fields.Required("replayButton", _replayButton);
    }

    void ToStoryState() { Show(true, true); }
    void ToTutorialState() { Show(true, false); }
    void ToHiddenState() { Show(false, false); }

private:
    void Show(bool nextLocation, bool replay) {
        _nextLocationButton->SetActive(nextLocation);
        _replayButton->SetActive(replay);
    }

    engine::Ref<engine::Node> _nextLocationButton;
    engine::Ref<engine::Node> _replayButton;
};

ENGINE_COMPONENT(AftergameNextLocationView);
ENGINE_COMPONENT(PreAftergameUIConnector);

void PreAftergameUIConnector::Describe(engine::Fields& fields) {
    fields.Optional("isPregame", _isPregame);
    fields.Optional("isPause", _isPause);
    fields.Optional("isNotReplay", isNotReplay);
    fields.Optional("isSelectLastLevel", isSelectLastLevel);
    fields.Required("rows", _rows);
    fields.Required("playButton", _playButton);
    fields.Required("replayButton", _replayButton);
    fields.Required("nextLocationView", _nextLocationView);
    fields.Required("closePregameButton", _closePregameButton);
    fields.Optional("levelsFolder", _levelsFolder);
    fields.Operation("DoOpenPregame", this, &PreAftergameUIConnector::DoOpenPregame);
    fields.Operation("Close", this, &PreAftergameUIConnector::Close);
}

// Looked up anew at each call, so it follows selectedMap and selectedLevel. A reference kept from
// before a change of selection still means the old level.
refactored::LevelData& PreAftergameUIConnector::level() const {
    return MapsDataBase::GetMap(selectedMap).GetLevel(selectedLevel);
}

void PreAftergameUIConnector::Display() {
    // The selection is read before anything else, as the tasks, the mode and the controller are
    // all looked up by it.
    selectedMap = MapNavigationPrefs::LoadSelectedPlayerMap();
    selectedLevel = MapNavigationPrefs::LoadSelectedPlayerLevel();
    const bool isStory = !FirstTutorialHandler::IsOnTrack();
    if (!_isPause) SetStoryLooks(isStory);
    if (!isStory) return DisplayTutorialTask();

    DisplayTaskInPregame(selectedLevel);
    if (_isPregame) {
        App::gameController = MapsDataBase::GetMap(selectedMap).gameController();
    } else {
        TakePlaceOnHud();
    }
}

void PreAftergameUIConnector::SetStoryLooks(bool isStory) {
    // Slot 0 is left out because the tutorial shows its single task there. The other rows are
    // locked while it lasts.
    for (size_t slot = 1; slot < _rows.size(); ++slot) _rows[slot]->SetLocked(!isStory);
    if (_levelsFolder) _levelsFolder->SetActive(isStory);
}

void PreAftergameUIConnector::TakePlaceOnHud() {
    if (!_isPause) {
        if (LocalInformation::activeTaskUI) LocalInformation::activeTaskUI->Hide();
        if (LocalInformation::abilityActivationUI) LocalInformation::abilityActivationUI->ResetView();
    }
    const std::vector<engine::Node*> siblings = node().parent()->children();
    // The first sibling that matches is used: with it at index 3, the panel asks for index 4.
    // Without a match the panel keeps its place.
    const auto boosters = std::ranges::find_if(siblings, IsAboutBoosters);
    if (boosters != siblings.end()) node().SetSiblingIndex((*boosters)->siblingIndex() + 1);
}

void PreAftergameUIConnector::DisplayTaskInPregame(int levelId) {
    refactored::LevelData& shown = MapsDataBase::GetMap(selectedMap).GetLevel(levelId);
    if (_isPregame) {
        // A replay loads the scene of the last played map, which may differ from the selected one.
        // The same flag is saved with it, so that scene and choice agree.
        App::sceneIndex =
            MapsDataBase::GetMap(isNotReplay ? selectedMap : MapNavigationPrefs::LoadLastPlayerMap()).sceneId;
        MapNavigationPrefs::SaveIsLastPlay(isNotReplay);
    }
    if (auto* mode = node().Get<MatchStatusDisplay>()) mode->UpdateMatchStatus();

    // An advertisement can finish a task only after a match, and only once the level has earned a
    // star. The row narrows this further to tasks still running.
    const bool offersCompletion = IsAfterGame() && LevelDataExtension::StarsCount(shown) > 0;
    for (int slot = 0; const auto& row : _rows) {
        refactored::TaskData& task = shown.GetActiveTask(slot++);
        // ShowStoryTask must come before OfferCompletion, which reads the reward object that it
        // switches. The other way round, the button would follow the row's earlier look.
        row->ShowStoryTask(task);
        row->OfferCompletion(offersCompletion);
        if (!_isPregame) row->ShowStatus(task);
    }
    if (IsAfterGame()) ShowStoryButtons(levelId);
}

// Levels count from zero, so in a map of 10 the location ends at level 9 with its first task done.
// If another map follows, both of the panel's own buttons give way to the next-location view. On
// the last map only the next button goes, and replay stays.
void PreAftergameUIConnector::ShowStoryButtons(int levelId) {
    refactored::MapData& map = MapsDataBase::GetMap(selectedMap);
    const bool isFirstDone = LevelDataExtension::IsFirstTaskComplete(map.GetLevel(levelId));
    const bool endsLocation = isFirstDone && levelId == map.levelsCount() - 1;
    const bool leadsOn = endsLocation && !IsLastMap(selectedMap);
    ShowButtons(!endsLocation, !leadsOn);
    SetNextButtonActive(isFirstDone);
    leadsOn ? _nextLocationView->ToStoryState() : _nextLocationView->ToHiddenState();
}

void PreAftergameUIConnector::DisplayTutorialTask() {
    using Track = FirstTutorialHandler;
    const TaskUIStates state = Track::GetTaskState();
    _rows.at(0)->ShowTrackTask(state, Track::GetTaskReward(Track::currentLevel()));
    if (auto* mode = node().Get<MatchStatusDisplay>()) {
        const ModeTerms terms = GameModeExtension::GetModeTerm(Track::GetLevelMode().mode);
        mode->SetModeNameTerm(terms.name);
        mode->SetModeDescriptionTerm(terms.description);
    }
    if (_isPregame) return;

    // This leans on the order of TaskUIStates: Claim and whatever is declared after it count as
    // done. A new state has to be placed with that in mind.
    const bool isDone = state >= TaskUIStates::Claim;
    const bool endsTrack = isDone && Track::currentLevel() == Track::LEVELS_COUNT - 1;
    ShowButtons(!endsTrack, !endsTrack);
    SetNextButtonActive(isDone);
    endsTrack ? _nextLocationView->ToTutorialState() : _nextLocationView->ToHiddenState();
}

void PreAftergameUIConnector::ShowButtons(bool hasNext, bool hasReplay) {
    _playButton->node().SetActive(hasNext);
    _replayButton->SetActive(hasReplay);
}

// An inactive button stays in sight at half opacity, so the player sees that there is a next level
// but cannot press it yet.
void PreAftergameUIConnector::SetNextButtonActive(bool isActive) {
    _playButton->node().Require<engine::CanvasGroup>().SetAlpha(isActive ? 1 : 0.5f);
    _playButton->SetInteractable(isActive);
}

// The id is also the row's index, and `at` throws if there is no such row. The check mark pops
// only in a pregame.
void PreAftergameUIConnector::SetTaskCoinClaim(int taskId) {
    _rows.at(taskId)->ShowClaimed("", _isPregame);
}

void PreAftergameUIConnector::SetTutorialTaskCoinClaim(int reward) {
    _rows.at(0)->ShowClaimed(engine::Format("x{0}", reward), _isPregame);
}

// Without a loaded advertisement nothing happens, not even the analytics event. The task is
// completed in the reward callback, not here.
void PreAftergameUIConnector::DoChangeTask(int taskId) {
    if (!GameADS::IsLoadRewarded()) return;
    // Every map is taken to be as long as map 0: with 10 levels there, level 3 of map 2 gives 3 +
    // 2 * 10 = 23.
    const int position = MapNavigationPrefs::LoadLastPlayerLevel() +
                         MapNavigationPrefs::LoadLastPlayerMap() * MapsDataBase::GetMap(0).levelsCount();
    BaseAnalyticsController::SendCustom("DoChangeTask", {{"Id", taskId},
                                                         {"Location", MapsDataBase::GetMap(selectedMap).locationType},
                                                         {"GlobalPlayerPosition", position}});
    GameADS::TryShowReward(engine::WhileAlive(this, [this, taskId] { CompleteTask(taskId); }));
}

void PreAftergameUIConnector::CompleteTask(int taskId) {
    refactored::TaskData& task = level().GetActiveTask(taskId);
    // The score is raised to its goal before the saving and the redraw, so 3 of 20 becomes 20 of
    // 20 and the row no longer counts as running. The stars are checked after the completion
    // because they depend on it.
    task.currentScoreTask = task.toFinishScoreTask;
    MapsDataBase::CompleteTask(taskId);
    MapsDataBase::SaveCurrentTasks();
    MapsDataBase::CheckStarsForNextMaps();
    DisplayTaskInPregame(selectedLevel);
}

void PreAftergameUIConnector::DoOpenPregame() {
    if (MapNavigationPrefs::LoadIsClosedMap()) return;
    // Enabling the node runs Display through OnEnable, so the panel needs no filling here.
    node().SetActive(true);
    AudioSystem::Play(AudioSystem::ui().moveInfoBack);
}

void PreAftergameUIConnector::Close() {
    _closePregameButton->DoClosePregame();
}

void PreAftergameUIConnector::ResetActor() {
    // From here on a pregame counts as a replay until someone sets the flag again.
    isNotReplay = false;
    // Tweens are completed rather than dropped, so that nothing is left halfway through a motion.
    engine::Tween::CompleteAllOf(node());
}

}  // namespace nebrix
