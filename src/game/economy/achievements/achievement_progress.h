#pragma once

#include <functional>

#include "game/economy/achievements/achievements_base.h"

namespace nebrix {

/// How far the player is in one achievement. It is stored at every change, and reported to the online service.
/// Rewards are claimed one at a time, in the order of the stages.
class AchievementProgress {
public:
    explicit AchievementProgress(const AchievementData& data);

    const AchievementData& data() const { return *_data; }
    int currentProgress() const { return _currentProgress; }
    int rewardsClaimed() const { return _rewardsClaimed; }

    /// These answer whether a further stage was reached.
    bool AddProgress(int amount);
    /// For the kinds that keep a best total.
    bool RaiseProgress(int total);

    /// -1 before the first stage.
    int GetLastCompletedStageId() const;
    bool IsRewardAvailable() const { return GetLastCompletedStageId() >= _rewardsClaimed; }
    bool GetIsAllRewardsClaimed() const { return _rewardsClaimed >= std::ssize(_data->stages); }
    /// The next to reach, or the last.
    const AchievementStage& GetClosestStage() const { return StageOrLast(GetLastCompletedStageId() + 1); }
    const AchievementStage& GetClosestUnclaimedStage() const { return StageOrLast(_rewardsClaimed); }
    /// The stage whose star shows: the one to claim, or else the one claimed last.
    const AchievementStage& GetAvailableBonusStage() const;
    /// Lower comes first in a list: claimable, then the nearest to its next stage, and the fully claimed last.
    int SortWeight() const;

    /// Shows the next reward in its popup; `onClaim` runs when the player has taken it.
    bool TryClaimAvailableReward(std::function<void()> onClaim);

private:
    const AchievementStage& StageOrLast(int stageId) const;
    void OnRewardClaimed(int stageId);
    void ReportUnlocked(int stageId) const;
    std::string Key() const;
    void Save() const;

    const AchievementData* _data;
    int _currentProgress = 0;
    int _rewardsClaimed = 0;
};

}  // namespace nebrix
