/*
 * Keeps an event's progress in the platform preferences. CountedStagesPrefs stores a count of won
 * stages and a claim flag for each stage, and works out a stage's status from the two. The base
 * class answers its broader questions through status, currentStage and isGiftClaimed alone.
 */
#include "game/events/stages/stage_progress.h"

#include "engine/base/text_format.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

void Increment(std::string_view key) {
    Prefs().SetInt(key, Prefs().GetInt(key) + 1);
}

}  // namespace

bool StageProgress::HasStageToPlay() const {
    // The bound is tested first, because with all stages won there is no current stage to ask
    // about.
    return currentStage() < STAGES_COUNT && status(currentStage()) == StageStatus::Closed;
}

bool StageProgress::IsCompleted() const {
    return Count(StageStatus::Closed) == 0;
}

bool StageProgress::IsClaimedAllRewards() const {
    return Count(StageStatus::Claimed) == STAGES_COUNT && isGiftClaimed();
}

int StageProgress::Count(StageStatus wanted) const {
    int count = 0;
    for (int stage = 0; stage < STAGES_COUNT; ++stage) count += status(stage) == wanted;
    return count;
}

void CountedStagesPrefs::Reset() {
    if (!_keys.eventNumber.empty()) Increment(_keys.eventNumber);
    Prefs().SetInt(_keys.stagesDoneCount, 0);
    for (int stage = 0; stage < STAGES_COUNT; ++stage) Prefs().SetBool(ClaimKey(stage), false);
    Prefs().SetInt(_keys.claimedRewardsCount, 0);
    Prefs().SetBool(_keys.isClaimedGift, false);
}

int CountedStagesPrefs::currentStage() const {
    // A stored count outside the range is pulled back in: 5 reads as 3.
    return std::clamp(Prefs().GetInt(_keys.stagesDoneCount), 0, STAGES_COUNT);
}

StageStatus CountedStagesPrefs::status(int stage) const {
    // With two stages won, 0 and 1 go on to the claim flag and 2 is Closed.
    if (stage >= currentStage()) return StageStatus::Closed;
    return Prefs().GetBool(ClaimKey(stage)) ? StageStatus::Claimed : StageStatus::Available;
}

bool CountedStagesPrefs::isGiftClaimed() const {
    return Prefs().GetBool(_keys.isClaimedGift);
}

void CountedStagesPrefs::WinStage() {
    Increment(_keys.stagesDoneCount);
}

void CountedStagesPrefs::ClaimStage(int stage, ClaimedOn) {
    Prefs().SetBool(ClaimKey(stage), true);
    // A repeated call would raise this count again, so callers check for Available first, as
    // OfferStageReward does.
    Increment(_keys.claimedRewardsCount);
}

void CountedStagesPrefs::ClaimGift() {
    Prefs().SetBool(_keys.isClaimedGift, true);
}

std::string CountedStagesPrefs::ClaimKey(int stage) const {
    // A base key "claim" and stage 1 give "claim_1". Changing the format would lose the claims
    // already stored.
    return engine::Format("{0}_{1}", _keys.isClaimedStageReward, stage);
}

}  // namespace nebrix
