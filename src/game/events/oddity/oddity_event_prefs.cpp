/*
 * Keeps the hunt's progress in the platform preferences, with plain integers for the counters and
 * one XML text for the statuses of all stages. Nothing is cached, so each query reads the stored
 * values again. WinStage marks a stage Available and clears the finds, and ClaimStage then closes
 * it and moves the current stage on.
 */
#include "game/events/oddity/oddity_event_prefs.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/base/text_format.h"
#include "engine/base/xml.h"
#include "game/economy/calendar/daily_prefs.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using calendar::RewardState;
using platform::Prefs;
using Statuses = std::array<StageStatus, StageProgress::STAGES_COUNT>;

constexpr std::string_view kProgress = "OddityEventProgress";
constexpr std::string_view kCurrentStage = "OddityEventCurrentStage";
constexpr std::string_view kRewardsClaimed = "OddityEventRewardsClaimed";
constexpr std::string_view kGiftState = "OddityEventGiftState";
constexpr std::string_view kStagesStatus = "OddityEventStagesStatus";
constexpr int kLastStage = StageProgress::STAGES_COUNT - 1;

std::string StatusName(size_t stage) {
    return engine::Format("{0}_{1}", "STATUS", stage);
}

/// All closed, unless the stored text holds a status for every stage.
Statuses LoadStagesStatus() {
    const auto root = engine::XmlElement::Parse(Prefs().GetString(kStagesStatus));
    if (!root || root->Int("LENGHT") != StageProgress::STAGES_COUNT) return {};
    Statuses statuses{};
    for (size_t i = 0; i < statuses.size(); ++i) {
        const engine::XmlElement* child = root->Child(StatusName(i));
        // A missing entry or text that is no number becomes -1, which the range check below
        // rejects.
        const int value = child ? engine::ParseInt(child->text).value_or(-1) : -1;
        // One bad value discards the whole set. The check treats Claimed as the highest status, so
        // a new status placed after it would be rejected.
        if (value < 0 || value > static_cast<int>(StageStatus::Claimed)) return {};
        statuses[i] = static_cast<StageStatus>(value);
    }
    return statuses;
}

void SaveStagesStatus(const Statuses& statuses) {
    engine::XmlElement root{"STAGES"};
    root.Set("LENGHT", statuses.size());
    for (size_t i = 0; i < statuses.size(); ++i)
        root.children.push_back({.name = StatusName(i), .text = engine::ToText(static_cast<int>(statuses[i]))});
    Prefs().SetString(kStagesStatus, root.ToString());
}

// Rewrites the whole set for one change, so if the stored text was unreadable, the other stages
// are saved as closed. An index outside the array throws.
void SaveStatus(int stage, StageStatus status) {
    Statuses statuses = LoadStagesStatus();
    statuses.at(static_cast<size_t>(stage)) = status;
    SaveStagesStatus(statuses);
}

}  // namespace

int OddityEventPrefs::LoadProgress() {
    return Prefs().GetInt(kProgress);
}

void OddityEventPrefs::SaveProgress(int progress) {
    Prefs().SetInt(kProgress, progress);
}

void OddityEventPrefs::Reset() {
    SaveProgress(0);
    Prefs().SetInt(kCurrentStage, 0);
    Prefs().SetInt(kRewardsClaimed, 0);
    Prefs().SetInt(kGiftState, static_cast<int>(RewardState::Closed));
    SaveStagesStatus({});
}

// Tolerates a stored index that lags behind the statuses: with 0 stored and stages 0 and 1
// claimed, it returns 2. The last stage is returned even when claimed.
int OddityEventPrefs::currentStage() const {
    int stage = std::clamp(Prefs().GetInt(kCurrentStage), 0, kLastStage);
    while (stage < kLastStage && status(stage) == StageStatus::Claimed) ++stage;
    return stage;
}

StageStatus OddityEventPrefs::status(int stage) const {
    return LoadStagesStatus().at(static_cast<size_t>(stage));
}

bool OddityEventPrefs::isGiftClaimed() const {
    return Prefs().GetInt(kGiftState) == static_cast<int>(RewardState::Claimed);
}

void OddityEventPrefs::WinStage() {
    SaveProgress(0);
    if (HasStageToPlay()) SaveStatus(currentStage(), StageStatus::Available);
}

void OddityEventPrefs::ClaimStage(int stage, ClaimedOn screen) {
    SaveStatus(stage, StageStatus::Claimed);
    // Claiming stage 2 stores 3 from the popup and 2 from another screen.
    Prefs().SetInt(kRewardsClaimed, screen == ClaimedOn::PopUp ? stage + 1 : stage);
    // The minimum keeps the index on the last stage once that is claimed.
    Prefs().SetInt(kCurrentStage, std::min(stage + 1, kLastStage));
}

void OddityEventPrefs::ClaimGift() {
    Prefs().SetInt(kGiftState, static_cast<int>(RewardState::Claimed));
}

}  // namespace nebrix
