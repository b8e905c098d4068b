/*
 * Keeps the progress and the number of claimed rewards of one achievement, and stores both
 * together when either changes. AddProgress and RaiseProgress move the progress and answer whether
 * a new stage was reached. Rewards follow separately, one stage at a time, through a popup whose
 * callback ends in OnRewardClaimed. Stages must be sorted by rising goal, since the completed one
 * is found by binary search.
 */
#include "game/economy/achievements/achievement_progress.h"

#include "engine/base/xml.h"
#include "game/core/prefs/user_stats.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/online/gpgs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr const char* kElement = "Achievement";
constexpr const char* kProgress = "progress";
constexpr const char* kRewardsClaimed = "rewards_claimed";

}  // namespace

// Keeps the address of `data`, which must therefore outlive this object.
AchievementProgress::AchievementProgress(const AchievementData& data) : _data(&data) {
    const auto stored = engine::XmlElement::Parse(platform::Prefs().GetString(Key()));
    // Text that cannot be parsed, or has no progress, leaves both numbers at their initial values.
    if (!stored || !stored->Int(kProgress)) return;
    _currentProgress = std::max(*stored->Int(kProgress), 0);
    _rewardsClaimed = std::max(stored->Int(kRewardsClaimed).value_or(0), 0);
}

bool AchievementProgress::AddProgress(int amount) {
    const int before = GetLastCompletedStageId();
    // Added as double, because the sum of two ints could overflow an int.
    _currentProgress = engine::RoundToInt(static_cast<double>(_currentProgress) + amount);
    Save();

    for (const AchievementStage& stage : _data->stages) {
        if (!stage.GPGSId.empty()) GPGS_Controller::IncrementAchievement(stage.GPGSId, 1);
    }
    const int reached = GetLastCompletedStageId();
    if (reached > before) ReportUnlocked(reached);
    return reached > before;
}

bool AchievementProgress::RaiseProgress(int total) {
    // An equal total also ends here, which spares a save.
    if (total <= _currentProgress) return false;
    const int before = GetLastCompletedStageId();
    _currentProgress = total;
    Save();

    const int reached = GetLastCompletedStageId();
    // One raise can pass several stages: from stage 0 to stage 2 it reports 1 and 2.
    for (int stageId = before + 1; stageId <= reached; ++stageId) ReportUnlocked(stageId);
    return reached > before;
}

int AchievementProgress::GetLastCompletedStageId() const {
    // Finds the first goal above the progress. With goals 10, 50 and 100, a progress of 50 gives
    // stage 1, and 9 gives -1, for none.
    const auto firstUnreached = std::ranges::upper_bound(_data->stages, _currentProgress, {}, &AchievementStage::goal);
    return static_cast<int>(firstUnreached - _data->stages.begin()) - 1;
}

const AchievementStage& AchievementProgress::GetAvailableBonusStage() const {
    // The number of claimed rewards is also the id of the next stage to claim. With nothing to
    // claim this is the stage claimed last, or the first if there was none.
    return StageOrLast(IsRewardAvailable() ? _rewardsClaimed : std::max(_rewardsClaimed - 1, 0));
}

int AchievementProgress::SortWeight() const {
    if (GetIsAllRewardsClaimed()) return 1000;
    // At 30 of a goal of 40 the weight is -75, or -1075 with a reward waiting. The product needs
    // 64 bits, the cap makes the result fit an int, and the goal must not be zero.
    const auto percent =
        static_cast<int>(std::min<int64_t>(int64_t{_currentProgress} * 100 / GetClosestStage().goal, 1'000'000));
    return (IsRewardAvailable() ? -1000 : 0) - percent;
}

bool AchievementProgress::TryClaimAvailableReward(std::function<void()> onClaim) {
    if (!IsRewardAvailable()) return false;
    BonusPopup* popup = GetClosestUnclaimedStage().reward.ToTemplate().prototype().ShowBonusPopup(true);
    // Holds `this` until the player claims, so the object must not move or die before then.
    // `onClaim` must not be empty, and it runs after the new count is saved.
    popup->AddOnClaimCallback([this, stageId = _rewardsClaimed, onClaim = std::move(onClaim)] {
        OnRewardClaimed(stageId);
        onClaim();
    });
    return true;
}

const AchievementStage& AchievementProgress::StageOrLast(int stageId) const {
    // An id past the end gives the last stage. There must be at least one.
    return _data->stages[std::min<size_t>(stageId, _data->stages.size() - 1)];
}

void AchievementProgress::OnRewardClaimed(int stageId) {
    // Raises the count that TryClaimAvailableReward took the id from, which is why the id comes in
    // as an argument.
    ++_rewardsClaimed;
    Save();

    std::string name = StageOrLast(stageId).GPGSId;
    if (name.empty())
        name = engine::Format("LocalAchievement_g{0}_i{1}_s{2}", _data->groupId, _data->achievementId, stageId);
    // Leaves the underscore after the day as the only one: Day-5_LocalAchievement-g1-i2-s0.
    std::ranges::replace(name, '_', '-');
    BaseAnalyticsController::SendCustom(
        "Achievements", {{"Day_Achievement", engine::Format("Day-{0}_{1}", UserStats::daysOfPlay(), name)}});
}

void AchievementProgress::ReportUnlocked(int stageId) const {
    const std::string& id = StageOrLast(stageId).GPGSId;
    if (!id.empty()) GPGS_Controller::SubmitAchievement(id);
}

std::string AchievementProgress::Key() const {
    // Group 1, achievement 2 is stored as Achievement_1_2. Changing either id in the catalogue
    // cuts players off from their stored progress.
    return engine::Format("{0}_{1}_{2}", kElement, _data->groupId, _data->achievementId);
}

void AchievementProgress::Save() const {
    engine::XmlElement element{kElement};
    platform::Prefs().SetString(
        Key(), element.Set(kProgress, _currentProgress).Set(kRewardsClaimed, _rewardsClaimed).ToString());
}

}  // namespace nebrix
