/*
 * Registers the commands that start a match and wait for its end, and a hook that adds the match
 * to the reported state. The starting commands share one path: SelectLocation waits for the menus
 * and stores the choice in the game's preferences, then StartMatch calls the game's own start
 * function and runs frames until the opening tap is awaited. The hook reads the game's static
 * match state, which it leaves out while there is no match.
 */
#include <chrono>
#include <functional>

#include "drive/command.h"
#include "drive/session.h"
#include "engine/base/enum.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scenes.h"
#include "game/core/containers/game_controller.h"
#include "game/core/effects/continuous_line_renderer.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/timers/start_timer.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/match/scene/change_light_color.h"
#include "game/match/steering/camera_ray.h"
#include "game/progression/store/maps_data_base.h"

namespace drive {
namespace {

using App = nebrix::ApplicationController;
using Match = nebrix::LocalInformation;
using nebrix::MapNavigationPrefs;
using nebrix::MapsDataBase;

// Loading and the load screen are asked separately, as the screen may still be visible when
// loading is done. The waits for the menus and for the match both need the two to be over.
bool IsUncovered() {
    return !nebrix::StartGame::IsLoading() && !nebrix::LoadScreenLink::IsVisible();
}

// False while there is no game manager, so a wait on it can begin before a match exists.
bool IsOver() {
    return Match::gameManagerComp && Match::gameManagerComp->isOver();
}

/// Waits for the menus, and selects a location there.
nebrix::refactored::MapData& SelectLocation(int slot) {
    RunUntil(
        [] {
            // Scenes are compared by build index: one past Loading's means that start-up is
            // behind.
            return engine::Scenes::currentIndex() > nebrix::BuildIndex(nebrix::BuildScenes::Loading) && IsUncovered();
        },
        kDefaultPatience, "the menus");
    // Slots count from 0, so of five locations 0 to 4 pass. The check precedes the save, which
    // keeps a bad slot out of the preferences.
    if (slot < 0 || slot >= MapsDataBase::mapsCount()) throw Failure("there is no such location");
    MapNavigationPrefs::SaveSelectedPlayerMap(slot);
    return MapsDataBase::GetMap(slot);
}

/// Answers `loadMs`: the real time from the start of the load to the match under its opening tap. The loading
/// screen's fades cost only their frames, since the driver does not wait in real time.
void StartMatch(const std::function<void()>& start, Json& answer) {
    // Taken before `start`, so that work done inside the start function counts towards the load. A
    // steady clock is not moved by changes to the system's time.
    const auto startTime = std::chrono::steady_clock::now();
    start();
    // The start function must have begun loading by the time it returns. A refusal is thus
    // reported at once instead of after the whole patience.
    if (!nebrix::StartGame::IsLoading()) throw Failure("the game refused to start the match");
    RunUntil([] { return IsUncovered() && nebrix::StartTimer::IsWaiting(); }, kDefaultPatience, "the match");
    answer["loadMs"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startTime).count();
}

// Takes a mode's name in any case or its value in decimal. The value is compared as text, so "7"
// finds mode 7 but "07" does not.
nebrix::GameModeTypes ParseMode(const std::string& word) {
    for (const engine::EnumEntry& mode : engine::EnumEntries<nebrix::GameModeTypes>()) {
        if (engine::EqualsInAnyCase(mode.name, word) || std::to_string(mode.value) == word) {
            return static_cast<nebrix::GameModeTypes>(mode.value);
        }
    }
    throw Failure("there is no mode " + word);
}

/// The tag of each object that the match camera sees through.
Json SeeThroughTags() {
    // An object hidden by two rays is listed twice, and equal tags are not merged.
    Json tags = Json::array();
    for (const auto* ray : engine::World::FindAll<nebrix::CameraRay>()) {
        for (const engine::Node* hidden : ray->hiddenObjects()) tags.push_back(hidden->tag());
    }
    return tags;
}

// Serves the player and the bots alike. `alive` needs both the caller's word and an active node;
// for the player the caller passes true, so the node alone decides.
Json DescribeHole(nebrix::IEatable& hole, bool isAlive) {
    const engine::Node& node = hole.getSceneObject();
    // The score tables are keyed by a reference to the hole, made once here for the three lookups.
    // A hole with no entry yet reads as 0.
    const auto entryIn = [key = engine::Ref(hole)](const nebrix::ScoreTable& table) {
        const int* value = table.Find(key);
        return value ? *value : 0;
    };
    return {{"name", node.name()},
            {"x", node.position().x},
            {"z", node.position().z},
            {"level", entryIn(Match::enemiesLevels)},
            {"score", entryIn(Match::scores)},
            {"kills", entryIn(Match::enemiesKills)},
            {"alive", isAlive && node.IsActive()}};
}

const Command kLevel("level", [](Words& words, Json& answer) {
    const int slot = words.Integer();
    const int level = words.Integer();
    // A negative level fails before SelectLocation runs; otherwise the location is selected first,
    // since its count of levels is needed. With 20 levels, 0 to 19 pass.
    if (level < 0 || level >= SelectLocation(slot).levelsCount()) throw Failure("there is no such level");
    MapNavigationPrefs::SaveSelectedPlayerLevel(level);
    MapNavigationPrefs::SaveIsLastPlay(true);
    // While this flag is set the pilot sees no tasks, and a story level is played for them.
    App::isDzen = false;
    StartMatch(nebrix::StartGame::PlayMatch, answer);
});

const Command kFree("free", [](Words& words, Json& answer) {
    const int slot = words.Integer();
    // Parsed before the location is selected, so an unknown mode fails without waiting for the
    // menus or changing the preferences.
    const nebrix::GameModeTypes mode = ParseMode(words.Text());
    const engine::Ref<nebrix::GameController> location = SelectLocation(slot).gameController();
    nebrix::LevelSelection::SelectLocation(*location);
    // The mode is applied to the same controller that was just selected, and before the start.
    location->ApplyStoryMode(mode);
    StartMatch(nebrix::StartGame::PlayDzen, answer);
});

/// Whichever tutorial mode, on the tutorial's location, as its pregame menu starts one.
const Command kTutorialMatch("tutorial", [](Words& words, Json& answer) {
    const nebrix::GameModeTypes mode = ParseMode(words.Text());
    SelectLocation(0);
    const int scene = nebrix::TutorialModesContainer::LoadFromResources().GetCurrentParameters(0).sceneId;
    StartMatch(
        [&] {
            // Runs inside StartMatch, so loading the controller counts towards `loadMs`, while the
            // lookup of the scene above does not.
            nebrix::StartGame::StartTutorialMode(nebrix::GameController::LoadTutorialControllerFromResources(), mode,
                                                 scene);
        },
        answer);
});

const Command kUntilOver("until over", [](Words& words, Json&) {
    // An optional number replaces the default patience.
    RunUntil(IsOver, words.NumberOr(kDefaultPatience), "the end of the match");
});

const Hook kMatchState(Hook::State, [](Json& state) {
    // Without a match the state has no "match" key at all. The player is dereferenced below, so a
    // game manager alone is not enough.
    if (!Match::gameManagerComp || !Match::player) return;
    Json bots = Json::array();
    for (const auto& bot : Match::enemies) {
        // Empty entries are skipped, so a bot's place in this list need not be its index in
        // `enemies`.
        if (bot) bots.push_back(DescribeHole(*bot, bot->isAlive()));
    }
    // `running` stays false until the opening tap, and `won` until the match is over, whatever
    // isWin holds by then.
    state["match"] = {{"mode", engine::EnumName(nebrix::CurrentMode()->type())},
                      {"running", Match::gameManagerComp->isRunning() && !nebrix::StartTimer::IsWaiting()},
                      {"over", IsOver()},
                      {"won", IsOver() && App::isWin},
                      {"seconds", Match::roundTime},
                      {"objects", Match::foodModels.size()},
                      {"eaten", Match::deadFood},
                      {"player", DescribeHole(*Match::player, true)},
                      {"bots", bots},
                      {"clones", engine::World::FindAll<nebrix::PlayerClone>().size()},
                      {"radarLines", engine::World::FindAll<nebrix::ContinuousLineRenderer>().size()},
                      {"pulled", std::ranges::count_if(engine::World::FindAll<nebrix::ObjScore>(),
                                                       [](const auto* food) { return food->isPulled(); })}};
    // Added afterwards because DescribeHole also describes bots, which have no such entry here.
    state["match"]["player"]["spirit"] = Match::player->isSpirit();
    state["match"]["seeThrough"] = SeeThroughTags();
    // The field of view and the light are left out when there is no main camera or light component
    // to ask.
    if (const engine::Camera* camera = engine::Camera::main()) state["match"]["fieldOfView"] = camera->fieldOfView();
    if (Match::lightColor) state["match"]["light"] = Match::lightColor->node().Require<engine::Light>().color().ToHex();
});

}  // namespace
}  // namespace drive
