/*
 * Decides when to ask for a rating, from a score, the time since the last request and whether the
 * player has rated. The score lives in memory, while the date and the marks are stored in the
 * preferences. Whoever shows the request calls OnShowRateUs, which clears the score and restarts
 * the waiting time.
 */
#include "game/ui/rate_us/rate_us_controller.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/host/application.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "platform/preferences.h"

namespace nebrix {

using platform::Prefs;
using Keys = PlayerPrefsController;

namespace {

int& Score() {
    static engine::UntilShutdown<int> score;
    return score.Get();
}

}  // namespace

int RateUsController::rateUsScore() {
    return Score();
}

void RateUsController::SetRateUsScore(int score) {
    // A negative score is stored as 0.
    Score() = std::max(score, 0);
}

bool RateUsController::IsShowRateUs() {
    return isRateUsGoodMoment() && IsRateUsFrequencyCorrect() && !LoadIsRated();
}

void RateUsController::OnShowRateUs() {
    SetRateUsScore(0);
    Prefs().SetString(Keys::RateUsShowDate, engine::Clock::Now().ToString());
    Prefs().SetInt(Keys::IsRateUsShowed, 1);
}

bool RateUsController::LoadIsRated() {
    return Prefs().GetInt(Keys::IsRated) == 1;
}

void RateUsController::SaveIsRated() {
    Prefs().SetInt(Keys::IsRated, 1);
}

bool RateUsController::isRateUsGoodMoment() {
    return Score() >= ApplicationController::settingsContainer().rateUsScoreToShow;
}

bool RateUsController::IsRateUsFrequencyCorrect() {
    // No stored date means no earlier request, so there is nothing to wait for.
    if (!Prefs().HasKey(Keys::RateUsShowDate)) return true;
    const engine::DateTime now = engine::Clock::Now();
    // An unreadable date counts as now, giving 0 elapsed minutes. The comparison below is strict
    // and on whole minutes: with a remote value of 60, 60.9 minutes are cut to 60 and are too few,
    // while 61 suffice.
    const engine::DateTime shown = engine::DateTime::Parse(Prefs().GetString(Keys::RateUsShowDate)).value_or(now);
    // In minutes, whatever the key's name says.
    return RSController::RSGetRemoteInt(RemoteKeysContainer::rateUsFrecHours) <
           std::trunc((now - shown).totalMinutes());
}

}  // namespace nebrix
