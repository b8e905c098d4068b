/*
 * Shows the task of a tutorial match and pays each task its star once. Tasks of the staged
 * tutorial are remembered by the running TutorialController under their level and index, while the
 * track's single task keeps its state in FirstTutorialHandler.
 */
#include "game/match/modes/tutorial/tutorial_tasks.h"

#include "game/core/events/context_hub.h"
#include "game/economy/currencies/stars.h"
#include "game/hud/tasks/task_view.h"
#include "game/match/flow/game_manager.h"
#include "game/ui/tutorial/first_tutorial_handler.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using Track = FirstTutorialHandler;

// A star counts both in the global total and in the location's.
void AddStar() {
    Stars::global().Add(1);
    Stars::location().AddTutorial(1);
}

}  // namespace

// Read once, so a task that has left the Simple state before the match is not paid in it.
TutorialTasks::TutorialTasks() : _isNeedTaskCheck(Track::GetTaskState() == TaskUIStates::Simple) {}

// Must run before view() is used.
void TutorialTasks::CreateView(GameManager& manager, const engine::Term& term, int parameter) {
    engine::Node& widget =
        manager.CreateTutorialActiveTasks(TutorialModesContainer::LoadFromResources().activeTaskView);
    _activeTaskView = widget.Require<TutorialActiveTaskView>();
    view().Init(term.name, parameter);
    view().HideProgress();
}

// Without a running tutorial the answer is false.
bool TutorialTasks::IsComplete(int task) {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return tutorial && tutorial->IsTaskComplete(tutorial->data().currentLevelId, task);
}

bool TutorialTasks::Pay(int task) {
    TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    if (!tutorial || IsComplete(task)) return false;
    // Saved before the star is added, so that a repeated call finds the task complete.
    tutorial->SaveCompleteTask(tutorial->data().currentLevelId, task);
    AddStar();
    return true;
}

void TutorialTasks::PayTrack() {
    // The exchange lets only the first call through.
    if (!std::exchange(_isNeedTaskCheck, false)) return;
    Track::SetTaskState(TaskUIStates::Claim);
    AddStar();
    Track::OpenNextTutorialLevel();
    view().ToCompleteState();
    // Levels count from zero, so the last of five is 4.
    if (Track::currentLevel() == Track::LEVELS_COUNT - 1) Track::Complete();
}

}  // namespace nebrix
