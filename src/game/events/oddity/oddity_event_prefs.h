#pragma once

#include "game/events/stages/stage_progress.h"

namespace nebrix {

/// The oddity hunt's progress. Finds carry over between matches, and only a claim opens the next stage.
class OddityEventPrefs final : public StageProgress {
public:
    /// Finds towards the current stage.
    static int LoadProgress();
    static void SaveProgress(int progress);

    void Reset() override;
    int currentStage() const override;
    StageStatus status(int stage) const override;
    bool isGiftClaimed() const override;
    void WinStage() override;
    void ClaimStage(int stage, ClaimedOn screen) override;
    void ClaimGift() override;
};

}  // namespace nebrix
