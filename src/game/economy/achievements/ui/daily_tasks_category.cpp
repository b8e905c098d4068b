/*
 * Shows the daily tasks, one row for each, and a further row for completing all of them.
 * DailyTasksCategory::UpdateView pushes the state held by DailyTasks into the rows. A claim goes
 * the other way: the row offers its reward in a popup, and the popup's callback records the claim,
 * redraws the page and updates the notifications.
 */
#include "game/economy/achievements/ui/daily_tasks_category.h"

#include "engine/ui/image.h"
#include "game/core/animation/do_animation.h"
#include "game/core/audio/audio_system.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/achievements/ui/goal_row.h"
#include "game/economy/daily_tasks/daily_task.h"
#include "game/economy/daily_tasks/daily_tasks.h"
#include "game/economy/rewards/bonus_popup.h"

namespace nebrix {

class DailyRow : public GoalRow {
protected:
    // The star stays grey until the goal is completed, whether or not the reward was claimed.
    void ShowState(const BaseBonus& reward, bool isCompleted, bool isClaimed) {
        _reward->Show(reward);
        _star->SetGreyed(!isCompleted);
        _looks.Show(isCompleted, isClaimed);
    }

    // Nothing is recorded when the popup opens, only when its claim callback runs. The category is
    // looked up beforehand and checked in the callback, because the page may be gone by then.
    void Offer(const BaseBonus& reward, std::function<void()> markClaimed) {
        const engine::Ref<DailyTasksCategory> category = node().GetInParents<DailyTasksCategory>();
        reward.ShowBonusPopup(true)->AddOnClaimCallback([category, markClaimed = std::move(markClaimed)] {
            // The claim comes first, as both refreshes below read the claimed state.
            markClaimed();
            if (category) category->UpdateView();
            AchievementController::UpdateNotifications();
        });
    }
};

class DailyTaskView final : public DailyRow {
public:
    void Describe(engine::Fields& fields) override {
        DailyRow::Describe(fields);
        fields.Operation("PlayInitializeSound", this, &DailyTaskView::PlayInitializeSound);
    }

    void Show(std::shared_ptr<DailyTask> task) {
        _task = std::move(task);
        _task->WriteDescription(*_description);
        ShowProgress(_task->currentProgress(), _task->targetProgress());
        ShowState(_task->completeBonus(), _task->IsCompleted(), DailyTasks::IsClaimedReward(*_task));
    }

    void PlayInitializeSound() { AudioSystem::Play(AudioSystem::ui().showListElement); }

private:
    void TryClaim() override {
        // The callback holds its own pointer to the task, so the claim reaches the task that was
        // offered even if this row has been given another in the meantime.
        Offer(_task->completeBonus(), [task = _task] { DailyTasks::TaskRewardClaimed(*task); });
    }

    std::shared_ptr<DailyTask> _task;
};

class DailyTaskMainRewardView final : public DailyRow {
public:
    void Show() {
        const DailyTaskSet& tasks = DailyTasks::dailyTasks();
        // With two of three tasks completed the row reads 2/3; claimed or not makes no difference
        // to the count.
        ShowProgress(static_cast<int>(std::ranges::count_if(tasks, &DailyTask::IsCompleted)),
                     static_cast<int>(tasks.size()));
        ShowState(DailyTasks::GetBonusForCompletingAllTasks(), DailyTasks::IsAllCompleted(),
                  DailyTasks::IsClaimedMainReward());
    }

private:
    void TryClaim() override { Offer(DailyTasks::GetBonusForCompletingAllTasks(), DailyTasks::MainRewardClaimed); }
};

ENGINE_COMPONENT(DailyTaskView);
ENGINE_COMPONENT(DailyTaskMainRewardView);
ENGINE_COMPONENT(DailyTasksCategory);

void DailyTasksCategory::Describe(engine::Fields& fields) {
    fields.Required("dailyTaskViews", _dailyTaskViews);
    fields.Required("dailyTaskMainRewardView", _dailyTaskMainRewardView);
    fields.Required("categoryNotifierObject", _categoryNotifierObject);
    fields.Required("openAnimation", _openAnimation);
}

void DailyTasksCategory::Show() {
    // The rows are filled before the page turns active, so it does not appear with old contents.
    UpdateView();
    node().SetActive(true);
    DailyTasks::SaveLastTimeOpenedDailyTasksMenu();
    _openAnimation->Kill(true);
    _openAnimation->Play();
}

void DailyTasksCategory::UpdateView() {
    // A task's index picks its row, whatever its place in the set. There must be a view for the
    // highest index, or at() throws.
    for (const auto& task : DailyTasks::dailyTasks()) _dailyTaskViews.at(task->index())->Show(task);
    _dailyTaskMainRewardView->Show();
    _categoryNotifierObject->SetActive(DailyTasks::HasAvailableRewards());
}

}  // namespace nebrix
