/*
 * Runs the checks of the active tasks during a match and shows a message when one is met.
 * StartLevel fetches a check for each slot, and both passes call it first, so whichever comes
 * first sets the level up. The progress pass runs the checks and announces; the completing pass
 * runs them without an eaten object and saves if something changed. Messages share one place on
 * the screen, guarded by _isShowMessage. After a reset the slots are set up anew.
 */
#include "game/progression/tasks/game_task_controller.h"

#include "engine/host/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/game_action_ui.h"
#include "game/hud/tasks/active_task_ui.h"
#include "game/match/flow/game_manager.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/progression/tasks/task_name_connector.h"

namespace nebrix {
namespace {

constexpr float kMessageShownY = -350;
constexpr float kMessageHiddenY = 100;
constexpr float kMessageSlideSeconds = 0.5f;
constexpr float kMessageLeavesAfterSeconds = 1.5f;
constexpr float kMessagePortraitScale = 0.9f;
/// The selected level that the stored final-level mark stands for.
constexpr int kFinalLevel = 5;

bool IsFinished(int slot) {
    return TaskDataExtension::IsFinishedTask(MapsDataBase::GetTask(slot));
}

// Leaves the note of the player's first death alone.
void ResetMatchFacts() {
    InGameTaskData::SetIsBossKilled(false);
    InGameTaskData::SetIAmAlive(true);
}

}  // namespace

ENGINE_COMPONENT(GameTaskController);

int GameTaskController::LoadRefreshCount(int mapId) {
    return MapsDataLoader::LoadRefreshCount(mapId);
}

void GameTaskController::SaveRefreshCount(int mapId, int count) {
    MapsDataLoader::SaveRefreshCount(mapId, count);
}

void GameTaskController::Initialize(GameActionUI& ui) {
    // Until a first message is shown, this refers to the node from the UI, and that is what a
    // reset would destroy.
    _finalMessage = ui.finalMassage;
    GameManager::gameInited.Connect(this, &GameTaskController::ResetBoostersLists);
}

void GameTaskController::PreDestroy() {
    GameManager::gameInited.Disconnect(this);
}

void GameTaskController::ResetBoostersLists() {
    LocalInformation::usableBustersOnGame.clear();
    LocalInformation::usedBoosters.clear();
}

void GameTaskController::StartLevel() {
    if (_isStarted) return;
    ResetMatchFacts();
    // Without a player the level stays unstarted, so the next pass tries again, and the match
    // facts are reset on each such try.
    if (!LocalInformation::player) return;
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        const refactored::TaskData& task = MapsDataBase::GetTask(slot);
        // A task completed earlier counts as announced, so it brings no message when it is played
        // again.
        _slots[slot] = {TaskCheckers::GetCheck(task.taskType), task.isCompleted};
    }
    _isShowMessage = false;
    _isStarted = true;
}

void GameTaskController::RefreshProgressTasks(const ObjectType* eaten, bool ignoreFoodTasks, bool hasGameEnded) {
    StartLevel();
    if (!_isStarted) return;
    if (LocalInformation::activeTaskUI) LocalInformation::activeTaskUI->UpdateTasks();
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        // The binding is a reference into _slots, so it sees the mark that ShowFinalMessageMapTask
        // sets.
        const auto& [check, isAnnounced] = _slots[slot];
        // Being announced is not enough to skip a slot: if the task no longer counts as finished,
        // its check runs again.
        if (!check || (isAnnounced && IsFinished(slot))) continue;
        check(slot, eaten, ignoreFoodTasks, hasGameEnded);
        // When two tasks are met in the same pass, the first takes the message and the second
        // stays unannounced. Later passes try it again, until the first message is gone.
        if (!isAnnounced && IsFinished(slot)) ShowFinalMessageMapTask(slot);
    }
}

void GameTaskController::RefreshCompleteTasks(bool hasGameEnded) {
    StartLevel();
    if (!_isStarted || ApplicationController::isDzen) return;
    bool changed = false;
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        const auto& [check, isAnnounced] = _slots[slot];
        if (isAnnounced && IsFinished(slot)) {
            // A task completed in an earlier match also comes through here and gets isFinished set
            // for this one.
            TaskDataExtension::FinishTask(MapsDataBase::GetTask(slot));
            changed = true;
        } else if (check) {
            // Without an eaten object, the tasks that count particular objects stay as they are.
            changed |= check(slot, nullptr, false, hasGameEnded);
        }
    }
    // One save after the loop covers all slots.
    if (changed) MapsDataBase::SaveCurrentTasks();
    // Comes after the loop, because the checks may still need the facts of this match.
    if (hasGameEnded) ResetMatchFacts();
}

void GameTaskController::CheckAfterMatch() {
    // Passing false keeps the match facts as they are after this pass.
    RefreshCompleteTasks(false);
    MapNavigationPrefs::SaveIsFinalLevel(MapNavigationPrefs::LoadSelectedPlayerLevel() == kFinalLevel);
}

void GameTaskController::CompleteAllTasks() {
    StartLevel();
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        if (!MapsDataBase::GetTask(slot).isCompleted) MapsDataBase::CompleteTask(slot);
        RefreshCompleteTasks(false);
    }
}

void GameTaskController::OnBoosterUsed(BoosterType type) {
    ++LocalInformation::usedBoosters[type];
}

int GameTaskController::timer() const {
    return static_cast<int>(LocalInformation::roundTime);
}

void GameTaskController::ShowFinalMessageMapTask(int slot) {
    engine::Label* label = ShowMessage();
    if (!label) return;
    // Set after the label is known to exist; marking the slot earlier would lose the message for
    // good when another one is showing.
    _slots[slot].isAnnounced = true;
    TaskNameConnector::ChangeTaskName(MapsDataBase::GetTask(slot), *label);
}

void GameTaskController::ShowFinalMessageDailyTask(std::string_view nameTerm, int target,
                                                   std::string_view secondParameter) {
    // Unlike a level task, a daily one leaves no mark here when it cannot be shown, so this class
    // does not try it again.
    engine::Label* label = ShowMessage();
    if (!label) return;
    label->SetParameter("$", target);
    label->SetParameter("$$", secondParameter);
    label->SetTerm(nameTerm);
}

engine::Label* GameTaskController::ShowMessage() {
    // The flag holds until RemoveMessage, so a second message cannot cover the first.
    if (_isShowMessage || !LocalInformation::mainCanvas) return nullptr;
    engine::Node& message = ApplicationController::prefabs().taskMessageGame.Instantiate(*LocalInformation::mainCanvas);
    message.SetActive(true);
    if (!engine::Screen::IsLandscape()) message.SetLocalScale(engine::Vec3(kMessagePortraitScale));
    _finalMessage = message;
    _isShowMessage = true;

    engine::RectTransform& rect = engine::RectTransform::Of(message);
    rect.MoveY(kMessageShownY, kMessageSlideSeconds).Ease(engine::Ease::OutBack).Unscaled();
    // The way out is a second move with its own delay: in by 0.5 s, away from 1.5 s, gone at about
    // 2 s. Its completion removes the message and frees the place for the next. The callback uses
    // this component, hence the owner.
    rect.MoveY(kMessageHiddenY, kMessageSlideSeconds)
        .Delay(kMessageLeavesAfterSeconds)
        .Ease(engine::Ease::InQuart)
        .Unscaled()
        .OwnedBy(this)
        .OnComplete([this] { RemoveMessage(); });
    // The prefab has to carry its label on its first child.
    return message.child(0).Get<engine::Label>();
}

void GameTaskController::RemoveMessage() {
    if (_finalMessage) _finalMessage->Destroy();
    // Cleared even if there was no message to destroy; otherwise no further one could be shown.
    _isShowMessage = false;
}

void GameTaskController::PostResetActor() {
    // Makes the next pass fetch the checks and completion marks again, for the tasks active by
    // then.
    _isStarted = false;
    LocalInformation::usedBoosters.clear();
}

}  // namespace nebrix
