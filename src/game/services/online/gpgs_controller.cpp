/*
 * Signs the player in to the online game service and passes scores, achievements and screens on to
 * it. Login first uses an existing session, then tries a silent sign-in, and turns to an
 * interactive one only if that fails; each success ends in OnLoggedIn, which sets the flag that
 * the other calls test. The answers come through callbacks, so Login may return before the flag is
 * set.
 */
#include "game/services/online/gpgs_controller.h"

#include "engine/base/log.h"
#include "engine/host/application.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "platform/online_games.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::OnlineGames;

/// The service signs in anew after a restart.
bool& IsLoggedIn() {
    static engine::UntilShutdown<bool> isLoggedIn;
    return isLoggedIn.Get();
}

void ReportLogin(const char* status) {
    BaseAnalyticsController::SendCustom("GPGS_IsLogined", {{"Status", status}});
}

void OnLoggedIn(const char* status) {
    // Set before the broadcast, so that a listener that asks isLoginSuccess gets true.
    IsLoggedIn() = true;
    platform::Prefs().SetInt(PlayerPrefsController::IsLogined, 1);
    ReportLogin(status);
    Messenger::Broadcast(GameEvents::Logined);
    engine::Log::Info("GPGS Logined");
}

void OnInteractiveAnswer(bool succeeded) {
    if (succeeded) {
        OnLoggedIn("ManuallyLogined");
    } else {
        // This was the last attempt: nothing here retries, and the flag stays as it was.
        engine::Log::Warning("Login error!!!");
        ReportLogin("NoLogined");
    }
}

void OnSilentAnswer(bool succeeded) {
    if (succeeded) {
        OnLoggedIn("Logined");
    } else {
        OnlineGames::Authenticate(platform::SignIn::Interactive, OnInteractiveAnswer);
    }
}

}  // namespace

void GPGS_Controller::Login() {
    OnlineGames::Activate();
    if (OnlineGames::IsSignedIn()) {
        // An existing session takes the path of a silent success, and so is reported and broadcast
        // as well.
        OnSilentAnswer(true);
    } else {
        OnlineGames::Authenticate(platform::SignIn::Silent, OnSilentAnswer);
    }
}

bool GPGS_Controller::isLoginSuccess() {
    return IsLoggedIn();
}

void GPGS_Controller::SendResultToLeaderboard(int score, const std::string& id) {
    if (IsLoggedIn()) OnlineGames::ReportScore(id, score);
}

void GPGS_Controller::SubmitAchievement(const std::string& id, double progress) {
    // Caps the percentage, so 120 is reported as 100.
    if (IsLoggedIn()) OnlineGames::ReportProgress(id, std::min(progress, 100.0));
}

void GPGS_Controller::IncrementAchievement(const std::string& id, int count) {
    if (IsLoggedIn()) OnlineGames::IncrementAchievement(id, count);
}

void GPGS_Controller::IncrementAchievements(const std::vector<std::string>& ids) {
    // An id listed twice is incremented twice.
    for (const std::string& id : ids) IncrementAchievement(id, 1);
}

void GPGS_Controller::ShowLeaderboard() {
    if (IsLoggedIn()) OnlineGames::ShowLeaderboards();
}

void GPGS_Controller::ShowAchievements() {
    if (IsLoggedIn()) OnlineGames::ShowAchievements();
}

}  // namespace nebrix
