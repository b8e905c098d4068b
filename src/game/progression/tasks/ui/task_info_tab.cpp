/*
 * Shows one task with its reward and lets the player claim it. The tab serves two sources, a
 * stored task or a tutorial task, and each setter clears the pointer of the other so that
 * ClaimReward knows which one to pay out. Both setters fill the text, the icons and the value,
 * then leave it to SetRewardState to choose what is visible. The claim button has to be connected
 * through Initialize before it does anything.
 */
#include "game/progression/tasks/ui/task_info_tab.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/boosters_type_container.h"
#include "game/core/containers/rewards_ico_container.h"
#include "game/core/events/context_hub.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/kinds/bonus_gift.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/tasks/task_name_connector.h"
#include "game/progression/tasks/ui/next_level_task_info_progress_bar.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_prefs.h"
#include "game/ui/tutorial/tutorial_task_config.h"

namespace nebrix {
namespace {

/// A booster that is still locked is handed out as another kind, and looks like that one; null when the reward is
/// granted as designed.
const TaskRewardsIcoStates* LooksOfStandIn(const RewardLink& reward) {
    // Null comes from three cases: the reward is no booster, the booster is already open, or there
    // is no other type to change it for. SetIcon then uses the looks it was given.
    const std::optional<BoosterType> booster = reward.booster();
    if (!booster || BoostersController::IsBoosterOpened(*booster)) return nullptr;
    const std::optional<BoosterType> other = BoostersTypeContainer::LoadFromResources().TryGetTypeForChange(*booster);
    return other ? RewardsIcoContainer::LoadFromResources().GetBoosterIco(*other) : nullptr;
}

std::string ValueText(const BaseBonus& bonus) {
    // Tested first, so that a gift shows no number even if it also carries an amount.
    if (dynamic_cast<const BonusGift*>(&bonus)) return {};
    const auto* counted = dynamic_cast<const IHaveAmount*>(&bonus);
    // An amount, where the bonus has one, takes precedence over its general value.
    return std::to_string(counted ? counted->amount() : bonus.GetBonusValue());
}

}  // namespace

ENGINE_COMPONENT(TaskInfoTab);

void TaskInfoTab::Describe(engine::Fields& fields) {
    fields.Required("taskText", _taskText);
    fields.Required("progressBar", _progressBar);
    fields.Required("starActive", _starActive);
    fields.Required("simpleState", _simpleState);
    fields.Required("rewardClaimedState", _rewardClaimedState);
    fields.Required("claimRewardButton", _claimRewardButton);
    fields.Required("simpleRewardIcoParent", _simpleRewardIcoParent);
    fields.Required("activeRewardIcoParent", _activeRewardIcoParent);
    fields.Required("claimedRewardIcoParent", _claimedRewardIcoParent);
    fields.Required("rewardsText", _rewardsText);
    fields.Optional("tutorialLockedState", _tutorialLockedState);
}

void TaskInfoTab::Initialize() {
    _claimRewardButton->onClick.Connect(this, &TaskInfoTab::ClaimReward);
}

void TaskInfoTab::SetTaskData(refactored::TaskData& task, int taskId, bool showProgressBar) {
    // Only the address is kept, so the task has to outlive its display here; a later claim reads
    // from it.
    _taskData = &task;
    _tutorialTaskData = nullptr;
    _taskId = taskId;
    TaskNameConnector::ChangeTaskName(task, *_taskText);
    showProgressBar ? _progressBar->Show(task) : _progressBar->Hide();
    SetIcon(task.reward, RewardsIcoContainer::LoadFromResources().GetIco(task.reward));
    SetRewardValue(task.reward);
    SetRewardState(task.isRewardGot, task.isCompleted);
}

void TaskInfoTab::SetTutorialTaskData(const TutorialTaskConfig& task, int levelId, int taskId, bool) {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    // Without a tutorial controller the tab keeps whatever it showed before, as nothing has been
    // changed yet.
    if (!tutorial) return;
    _taskData = nullptr;
    _tutorialTaskData = &task;
    _tutorialLevelId = levelId;
    _taskId = taskId;
    TaskNameConnector::ChangeTutorialTaskName(task, *_taskText);
    _progressBar->Hide();
    SetIcon(task.taskReward, RewardsIcoContainer::LoadFromResources().GetIco(task.taskReward));
    SetRewardValue(task.taskReward);
    // The state comes from the controller, since the config only describes the task.
    SetRewardState(tutorial->IsTaskRewardGot(levelId, taskId), tutorial->IsTaskComplete(levelId, taskId));
}

// A reward is booked as taken once it is claimed, with what it grants: a game that ends while it shows may offer it
// again, but never loses it.
void TaskInfoTab::ClaimReward() {
    if (_taskData) {
        BonusPopup* popup = _taskData->reward.ToTemplate().prototype().ShowBonusPopup(true);
        // Without a popup nothing can be claimed, so the button stays for another try.
        if (!popup) return;
        // The ids are copied, so the callback depends neither on this tab nor on the task pointer,
        // both of which may have changed by the time the player claims.
        popup->AddOnClaimCallback([map = _taskData->mapId, level = _taskData->levelId, task = _taskData->taskId] {
            MapsDataBase::TakeTaskReward(map, level, task);
        });
        // Switches the look at once, before the claim is booked, which hides the button and keeps
        // it from opening a second popup.
        SetRewardState(true, _taskData->isCompleted);
    } else if (TutorialController* tutorial = ContextHUB<TutorialController>::TryGet(); tutorial && _tutorialTaskData) {
        BonusPopup* popup = _tutorialTaskData->taskReward.ToTemplate().prototype().ShowBonusPopup(true);
        if (!popup) return;
        popup->AddOnClaimCallback([level = _tutorialLevelId, task = _taskId] {
            TutorialPrefs::SaveTutorialTaskIsRewardCollected(level, task, true);
        });
        // Completion is passed as true because the button is visible only for a completed task.
        SetRewardState(true, true);
    }
}

void TaskInfoTab::SetLocked(bool isLocked) {
    node().SetActive(!isLocked);
    // The locked look is optional, so a tab without one simply disappears while locked.
    if (_tutorialLockedState) _tutorialLockedState->SetActive(isLocked);
}

void TaskInfoTab::SetIcon(const RewardLink& reward, const TaskRewardsIcoStates& looks) {
    // Old icons go first, or each refresh would stack new ones on top of them.
    DestroyIcons();
    const TaskRewardsIcoStates* standIn = LooksOfStandIn(reward);
    const TaskRewardsIcoStates& shown = standIn ? *standIn : looks;
    // All three variants are created up front, so a later change of state only has to switch nodes
    // on and off.
    shown.simpleState.Instantiate(*_simpleRewardIcoParent);
    shown.activeState.Instantiate(*_activeRewardIcoParent);
    shown.claimedState.Instantiate(*_claimedRewardIcoParent);
}

void TaskInfoTab::DestroyIcons() {
    for (const auto& parent : {_simpleRewardIcoParent, _activeRewardIcoParent, _claimedRewardIcoParent}) {
        parent->DestroyChildren();
    }
}

void TaskInfoTab::SetRewardValue(const RewardLink& reward) {
    const std::string text = ValueText(reward.ToTemplate().prototype());
    for (const auto& label : _rewardsText) label->SetText(text);
}

// Exactly one of the claimed look, the button and the simple look is active. Completed but not
// taken gives the button, taken gives the claimed look whatever `isCompleted` says, and neither
// gives the simple look. The star is lit in the first two cases.
void TaskInfoTab::SetRewardState(bool isRewardGot, bool isCompleted) {
    _starActive->SetActive(isRewardGot || isCompleted);
    _rewardClaimedState->SetActive(isRewardGot);
    _claimRewardButton->node().SetActive(isCompleted && !isRewardGot);
    _simpleState->SetActive(!isCompleted && !isRewardGot);
}

}  // namespace nebrix
