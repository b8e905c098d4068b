/*
 * Compares a match's results with the bests stored for its location and mode, and saves the
 * improvements. Each check builds its key from the shared prefix, compares strictly so that a tie
 * is no record, and returns the value now stored as text.
 */
#include "game/hud/results/best_results.h"

#include "engine/base/text_format.h"
#include "game/core/containers/game_controller.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/hud/hud_support.h"
#include "game/progression/locations.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using Keys = PlayerPrefsController;
using platform::Prefs;

// In seconds. A stored time below this counts as no best at all.
constexpr float kShortestTime = 60;

}  // namespace

BestResults BestResults::OfCurrentMatch() {
    return {engine::ToText(ApplicationController::gameController->location), engine::ToText(CurrentModeType())};
}

int BestResults::ParseClock(std::string_view text) {
    const std::vector<std::string> parts = engine::Split(text, ':');
    // "2:05" gives 125, while "125" and "1:2:3" do not split into two parts and give 0.
    if (parts.size() != 2) return 0;
    const std::optional<int> minutes = engine::ParseInt(parts[0]);
    const std::optional<int> seconds = engine::ParseInt(parts[1]);
    return minutes && seconds ? *minutes * 60 + *seconds : 0;
}

BestResults::BestResults(std::string_view location, std::string_view mode)
    : _prefix(engine::Format("{0}/{1}/", location, mode)) {}

BestResults::Verdict BestResults::CheckHighest(std::string_view suffix, int value) const {
    const bool isNewRecord = value > Prefs().GetInt(Key(suffix));
    if (isNewRecord) Prefs().SetInt(Key(suffix), value);
    // Read back after the possible write: with 300 stored, 350 returns a record and "350", while
    // 280 returns no record and "300".
    return {isNewRecord, engine::ToText(Prefs().GetInt(Key(suffix)))};
}

BestResults::Verdict BestResults::CheckPoints(int points) const {
    return CheckHighest(Keys::BestScores, points);
}

BestResults::Verdict BestResults::CheckKills(int kills) const {
    return CheckHighest(Keys::BestKills, kills);
}

BestResults::Verdict BestResults::CheckPercent(float percent) const {
    const bool isNewRecord = percent > bestPercent();
    if (isNewRecord) Prefs().SetFloat(Key(Keys::BestPercent), percent);
    return {isNewRecord, FormatPercent(bestPercent())};
}

BestResults::Verdict BestResults::CheckPlace(int place, int worst) const {
    const std::string key = Key(Keys::BestPlace);
    // With nothing stored and a worst of 10, finishing tenth is no record and stores nothing;
    // finishing third is one and stores 3.
    const bool isNewRecord = place < Prefs().GetInt(key, worst);
    if (isNewRecord) Prefs().SetInt(key, place);
    return {isNewRecord, engine::ToText(Prefs().GetInt(key, worst))};
}

BestResults::Verdict BestResults::CheckTime(int seconds) const {
    const std::string key = Key(Keys::BestTime);
    const auto time = static_cast<float>(seconds);
    const float best = Prefs().GetFloat(key);
    const bool hasBest = best >= kShortestTime;
    const bool isNewRecord = hasBest && time < best;
    // A first time is stored without being called a record: 95 shows "1:35". Then 80 is a record
    // and is stored. Then 45 is reported as a record too, but 80 stays stored and "1:20" is shown.
    // A first time of 45 is stored as well, yet the next match overwrites it, because it is below
    // kShortestTime.
    if (!hasBest || (isNewRecord && time > kShortestTime)) Prefs().SetFloat(key, time);
    return {isNewRecord, FormatClock(static_cast<int>(Prefs().GetFloat(key)))};
}

float BestResults::bestPercent() const {
    return Prefs().GetFloat(Key(Keys::BestPercent));
}

}  // namespace nebrix
