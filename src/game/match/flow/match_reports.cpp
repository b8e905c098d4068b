/*
 * Sends the results of a finished match to analytics, achievements and online leaderboards. It
 * stores nothing itself: it reads the match's tables and the saved totals, so the caller must have
 * updated those first, as GameManager does.
 */
#include "game/match/flow/match_reports.h"

#include "engine/base/enum.h"
#include "game/core/containers/game_controller.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/money.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/progression/locations.h"
#include "game/services/online/gpgs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

constexpr const char* kWinsBoard = "leaderboard_total_wins";
constexpr const char* kTotalKillsBoard = "leaderboard_total_kills";
constexpr const char* kMatchKillsBoard = "leaderboard_kills_in_one_game";

// The player must have been entered in the kills table, as HoleSpawner does on creation; otherwise
// at() throws.
int PlayerKills() {
    return Match::enemiesKills.at(Match::player);
}

}  // namespace

void ActionAnalytics::SendOnStopGameAnalytics(const GameController& controller, bool isRewarded) {
    // Taken from the controller, so the handler there must be that of the match just played.
    // StopGameReaction puts it back before calling this.
    const BaseGameModeHandler& mode = *controller.modeHandler;
    EventData pairs{{"skin", App::currentSkin},
                    {"points", Match::scores.at(Match::player)},
                    {"level", Match::playerLevel},
                    {"location_mode", engine::Format("{0}_{1}", App::currentLocation, mode.type())}};
    for (EventPair& pair : mode.GetOnStopGameAnalyticsData()) pairs.push_back(std::move(pair));
    pairs.insert(pairs.end(), {{"getZints", Match::localZints},
                               {"isReward", isRewarded},
                               {"totalZints", std::to_string(Money::softMoney().count())},
                               {"additionalZints", Match::additionalZintsCount}});
    BaseAnalyticsController::SendCustom("mainInfo", pairs);
}

// The stored total must already include this match. With 127 stored and 7 kills now, the total
// board gets 127 and the match board 7.
void ActionAchievements::UpdateKillsAchievements() {
    AchievementController::OnEatEnemiesInGame(PlayerKills());
    const int total = platform::Prefs().GetInt(PlayerPrefsController::TotalKillsCount);
    GPGS_Controller::SendResultToLeaderboard(total, kTotalKillsBoard);
    GPGS_Controller::SendResultToLeaderboard(PlayerKills(), kMatchKillsBoard);
}

void ActionAchievements::UpdateWinAchievements() {
    AchievementController::OnWin();
    GPGS_Controller::SendResultToLeaderboard(Extentions::WinsCount(), kWinsBoard);
}

// Tests one threshold per call, and reaching it is enough: 20 kills pass the thresholds of 10 and
// 20, but not that of 30.
void ActionAchievements::CheckAndSendKillsInOneGame(KillsInOneGameTypes threshold) {
    if (PlayerKills() >= static_cast<int>(threshold)) {
        GPGS_Controller::SubmitAchievement(GetKillsInOneGameGPGSIds(threshold));
    }
}

// The enumerator's own name is the id that gets submitted, so renaming an enumerator changes the
// achievement that is asked for.
std::string ActionAchievements::GetKillsInOneGameGPGSIds(KillsInOneGameTypes threshold) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<KillsInOneGameTypes>()) {
        if (entry.value == static_cast<int>(threshold)) return std::string(entry.name);
    }
    return {};
}

}  // namespace nebrix
