#pragma once

#include <string>
#include <string_view>

namespace nebrix {

/// `Closed` is not won yet, and `Available` won with the reward still to claim. The numbers are stored.
enum class StageStatus { Closed, Available, Claimed };

/// The stored progress of a rotating event through its stages. All variants of a family share one.
class StageProgress {
public:
    static constexpr int STAGES_COUNT = 3;

    enum class ClaimedOn { PopUp, ResultScreen };

    virtual ~StageProgress() = default;

    virtual void Reset() = 0;
    /// The stage that is being played for. It may be STAGES_COUNT once all are won.
    virtual int currentStage() const = 0;
    virtual StageStatus status(int stage) const = 0;
    virtual bool isGiftClaimed() const = 0;
    virtual void WinStage() = 0;
    virtual void ClaimStage(int stage, ClaimedOn screen) = 0;
    virtual void ClaimGift() = 0;
    /// Whether the popup, as it opens, plays the step to the current stage.
    virtual bool TakeUnlockingAnimation() { return true; }

    bool HasStageToPlay() const;
    /// Every stage is won.
    bool IsCompleted() const;
    bool IsClaimedAllRewards() const;

private:
    int Count(StageStatus wanted) const;
};

/// The progress of a family whose next stage opens with the win, whether or not the reward is claimed.
class CountedStagesPrefs : public StageProgress {
public:
    struct Keys {
        /// Counts the family's runs; empty when it keeps no such count.
        std::string_view eventNumber{};
        std::string_view stagesDoneCount;
        std::string_view isClaimedStageReward;
        std::string_view claimedRewardsCount;
        std::string_view isClaimedGift;
    };

    explicit CountedStagesPrefs(const Keys& keys) : _keys(keys) {}

    void Reset() override;
    int currentStage() const final;
    StageStatus status(int stage) const final;
    bool isGiftClaimed() const final;
    void WinStage() override;
    void ClaimStage(int stage, ClaimedOn screen) final;
    void ClaimGift() final;

private:
    std::string ClaimKey(int stage) const;

    Keys _keys;
};

}  // namespace nebrix
