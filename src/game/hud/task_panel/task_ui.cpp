/*
 * Shows the reward of a task row and pays it out when the row's claim operation runs. On the
 * tutorial track the claim pays coins for the track's current level; otherwise it gives the story
 * task's reward, or the map bonus if one is set. Both paths tell the connector first and then open
 * a popup, whose claim callback records the task as taken. A story task with nothing to give is
 * recorded at once.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/reward_link.h"
#include "game/hud/task_panel/chaim_zints_bonus.h"
#include "game/hud/task_panel/pre_aftergame_ui_connector.h"
#include "game/progression/store/map_data.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/tutorial/first_tutorial_handler.h"

namespace nebrix {
namespace {

// Amounts below this use the small vibration, so 999 is small and 1000 is already big.
constexpr int kBigReward = 1000;

// An empty `onClaim` is allowed and leaves the popup without a callback.
void ShowReward(const RewardLink& reward, std::function<void()> onClaim) {
    BonusPopup* popup = reward.ToTemplate().prototype().ShowBonusPopup(true);
    if (popup && onClaim) popup->AddOnClaimCallback(std::move(onClaim));
}

void VibrateFor(int zintsCount) {
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    Extentions::DoVibration(zintsCount < kBigReward ? settings.vibroSmallReward : settings.vibroBigReward);
}

}  // namespace

void ChaimZintsBonus::DoClaimZints(int zintsCount, std::function<void()> onClaim) {
    ShowReward({"coins", zintsCount}, std::move(onClaim));
}

/// The reward of one row of the task panel: its picture, and its claim.
class TaskUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("uiController", _uiController);
        fields.Required("taskId", _taskId).Range(0, 2);
        fields.Required("rewardImage", _rewardImage);
        fields.Required("rewardAmountTexts", _rewardAmountTexts);
        fields.Required("noRewardSprite", _noRewardSprite);
        fields.Optional("mapBonus", _mapBonus);
        fields.Operation("DoClaimReward", this, &TaskUI::DoClaimReward);
        fields.Operation("DoChangeTask", this, &TaskUI::DoChangeTask);
    }

    void DoClaimReward() { FirstTutorialHandler::IsOnTrack() ? ClaimTrackReward() : ClaimStoryReward(); }
    void DoChangeTask() { _uiController->DoChangeTask(_taskId); }

private:
    refactored::TaskData& task() const { return _uiController->level().GetActiveTask(_taskId); }

    void OnCreate() override {
        // A controller set in the fields wins; the parents are searched only when that field was
        // left empty.
        if (!_uiController) _uiController = node().GetInParents<PreAftergameUIConnector>();
    }

    // Runs at each enable, so the row picks up whatever task then stands in its slot.
    void OnEnable() override {
        const RewardLink& reward = task().reward;
        const BaseBonus* bonus = reward ? &reward.ToTemplate().prototype() : nullptr;
        for (const auto& image : _rewardImage) image->SetSprite(bonus ? bonus->sprite() : _noRewardSprite);
        if (!bonus) return;
        // Only a bonus that implements IHaveAmount has a number to show: an amount of 50 reads
        // "x50", and any other bonus clears the texts.
        const auto* counted = dynamic_cast<const IHaveAmount*>(bonus);
        for (const auto& text : _rewardAmountTexts)
            text->SetText(counted ? engine::Format("x{0}", counted->amount()) : "");
    }

    void ClaimTrackReward() {
        // Read once and captured by value, so the connector, the popup and the vibration all work
        // with the same amount.
        const int coins = FirstTutorialHandler::GetTaskReward(FirstTutorialHandler::currentLevel());
        _uiController->SetTutorialTaskCoinClaim(coins);
        ChaimZintsBonus::DoClaimZints(coins, [coins] {
            VibrateFor(coins);
            FirstTutorialHandler::SetTaskState(TaskUIStates::Claimed);
        });
    }

    void ClaimStoryReward() {
        // Stops a second claim before the connector is told or another popup opens.
        if (task().isRewardGot.value()) return;
        _uiController->SetTaskCoinClaim(_taskId);
        // Copied before the popup opens, because the callback runs later and must record the level
        // that was selected at the time of the claim.
        const int map = _uiController->selectedMap;
        const int level = _uiController->selectedLevel;
        // The row knows its slot, 0 to 2, but the store is addressed by the id that the level
        // keeps for that slot.
        const int poolIndex = _uiController->level().playerLevelId.value().at(static_cast<size_t>(_taskId));
        const RewardLink& reward = _mapBonus ? _mapBonus : task().reward;
        if (!reward) return MapsDataBase::TakeTaskReward(map, level, poolIndex);
        ShowReward(reward, [=] {
            MapsDataBase::TakeTaskReward(map, level, poolIndex);
            // Zero lies below kBigReward, so a story reward gets the small vibration whatever its
            // size.
            VibrateFor(0);
        });
    }

    engine::Ref<PreAftergameUIConnector> _uiController;
    int _taskId = 0;
    std::vector<engine::Ref<engine::Image>> _rewardImage;
    std::vector<engine::Ref<engine::Label>> _rewardAmountTexts;
    engine::Sprite _noRewardSprite;
    /// When set, given instead of the task's reward.
    RewardLink _mapBonus;
};

ENGINE_COMPONENT(TaskUI);

}  // namespace nebrix
