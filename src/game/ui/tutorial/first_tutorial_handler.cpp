/*
 * Keeps the progress of a five-level tutorial track in the preferences, with no state in memory.
 * InitializeDefaults copies the remote configuration into the save once, and the other methods
 * then work from those stored values. Levels open one after another through their task states,
 * while the stored mode order links each level to its mode, reward and task text in the modes
 * container.
 */
#include "game/ui/tutorial/first_tutorial_handler.h"

#include "engine/ui/label.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/remote/rs_controller.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/ui/tutorial/tutorial_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;
using Remote = RemoteKeysContainer;

constexpr std::string_view kEnabled = "isTutorialEnabled";
constexpr std::string_view kHasDefaults = "isHaveTutorialDefaultParams";
constexpr std::string_view kLevel = "currentTutorialLevel";
constexpr std::string_view kLocation = "currentTutorialMapId";
constexpr std::string_view kSelected = "tutorialSelectedState";
constexpr std::string_view kOrder = "tutorialModesOrderPref";

const TutorialModesContainer& Container() {
    return TutorialModesContainer::LoadFromResources();
}

// Each level has its own key: level 2 is stored under "tutorialTaskState_2". Changing the format
// would orphan the saved states.
std::string TaskKey(int level) {
    return engine::Format("{0}_{1}", "tutorialTaskState", level);
}

TutorialOrder ParseOrder(std::string_view text) {
    return GameModeExtension::ConvertStringToTutorialOrder(text, Container().GetDefaultModeParameters());
}

}  // namespace

void FirstTutorialHandler::InitializeDefaults() {
    // The flag makes this run once for a save, so later changes to the remote values do not reach
    // a player who already has them stored.
    if (Prefs().GetBool(kHasDefaults)) return;
    Prefs().SetBool(kHasDefaults, true);
    Prefs().SetBool(kEnabled, RSController::RSGetRemoteBool(Remote::tutorialEnabledState));
    // isEnable reads back the value stored just above, so that line has to come first. The track
    // is selected only if it is enabled and the stored player map is 0.
    SetSelected(isEnable() && MapNavigationPrefs::LoadSelectedPlayerMap() == 0);
    TutorialPrefs::SaveIsTutorialComplete(false);
    const TutorialOrder order =
        ParseOrder(isEnable() ? RSController::RSGetRemoteString(Remote::tutorialModesOrder) : "");
    // The parsed order is written back as text, which fixes it for this save; GetLevelMode parses
    // this text again on each call.
    Prefs().SetString(kOrder, GameModeExtension::ConvertTutorialOrderToString(order));
    // For a disabled track the level, the location and the task states are not written.
    if (!isEnable()) return;

    SetCurrentLevel(0);
    Prefs().SetInt(kLocation, RSController::RSGetRemoteInt(Remote::tutorialLocationID));
    // Level 0 starts as Simple and levels 1 to 4 as Closed, to be opened in turn by
    // OpenNextTutorialLevel.
    for (int level = 0; level < LEVELS_COUNT; ++level)
        SetTaskState(level, level == 0 ? TaskUIStates::Simple : TaskUIStates::Closed);
}

void FirstTutorialHandler::SetSelected(bool isSelected) {
    Prefs().SetBool(kSelected, isSelected);
}

bool FirstTutorialHandler::isEnable() {
    return Prefs().GetBool(kEnabled);
}

bool FirstTutorialHandler::isSelected() {
    return Prefs().GetBool(kSelected);
}

bool FirstTutorialHandler::isCompleted() {
    return TutorialPrefs::LoadIsTutorialComplete();
}

int FirstTutorialHandler::currentLocationId() {
    return Prefs().GetInt(kLocation);
}

int FirstTutorialHandler::currentLevel() {
    // Clamped so that a stored value outside the track still gives a usable level: 7 reads as 4,
    // and -1 as 0.
    return std::clamp(Prefs().GetInt(kLevel), 0, LEVELS_COUNT - 1);
}

void FirstTutorialHandler::SetCurrentLevel(int level) {
    Prefs().SetInt(kLevel, level);
}

TaskUIStates FirstTutorialHandler::GetTaskState(int level) {
    // Clamped before the cast, so a stored number outside 0 to 3 cannot become a value that the
    // enum does not name.
    return static_cast<TaskUIStates>(
        std::clamp(Prefs().GetInt(TaskKey(level)), 0, static_cast<int>(TaskUIStates::Claimed)));
}

void FirstTutorialHandler::SetTaskState(int level, TaskUIStates state) {
    Prefs().SetInt(TaskKey(level), static_cast<int>(state));
}

int FirstTutorialHandler::CompletedTasksCount() {
    int count = 0;
    // Counts both Claim and Claimed, which relies on the order of the enum: a new state placed
    // between or after them changes this count.
    for (int level = 0; level < LEVELS_COUNT; ++level) count += GetTaskState(level) >= TaskUIStates::Claim ? 1 : 0;
    return count;
}

void FirstTutorialHandler::OpenNextTutorialLevel(int level) {
    // Only a Closed level is opened, so a repeated call cannot set a level that waits for its
    // claim, or has been claimed, back to Simple. From the last level, 4, nothing happens.
    if (level + 1 < LEVELS_COUNT && GetTaskState(level + 1) == TaskUIStates::Closed)
        SetTaskState(level + 1, TaskUIStates::Simple);
}

void FirstTutorialHandler::Complete() {
    if (isCompleted()) return;
    TutorialPrefs::SaveIsTutorialComplete(true);
    // If the warning for location 0 has been shown already, its two stored values stay untouched.
    if (LocationsWarningsPrefs::LoadIsShowedNewLocationWarning(0)) return;
    LocationsWarningsPrefs::SaveNewLocationWarning(0, true);
    LocationsWarningsPrefs::SaveIsShowedNewLocationWarning(0, true);
}

int FirstTutorialHandler::GetFirstSceneId() {
    return Container().GetCurrentParameters(currentLocationId()).sceneId;
}

TutorialModeParameter FirstTutorialHandler::GetLevelMode(int level) {
    return ParseOrder(Prefs().GetString(kOrder)).at(level);
}

int FirstTutorialHandler::GetTaskReward(int level) {
    return Container().GetMode(GetLevelMode(level).mode)->taskReward;
}

void FirstTutorialHandler::SetTaskName(engine::Label& label) {
    const GameModeTypes mode = GetLevelMode().mode;
    const TutorialGameModeParameters& task = *Container().GetMode(mode);
    label.SetTerm(task.taskTerm.name);
    // The parameter of TutorialUnlimited is a number of seconds and is shown as minutes and
    // seconds; for other modes it is shown as a plain number.
    label.SetParameter("$", mode == GameModeTypes::TutorialUnlimited ? ConvertSecondsToMinutes(task.taskParameter)
                                                                     : engine::ToText(task.taskParameter));
}

std::string FirstTutorialHandler::ConvertSecondsToMinutes(int seconds) {
    // Minutes are not carried into hours, so 3600 reads "60:00".
    return engine::Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

}  // namespace nebrix
