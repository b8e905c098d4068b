#pragma once

#include <string>

namespace nebrix {

class GameController;

/// The analytics event that closes every match.
class ActionAnalytics {
public:
    /// Names for the modes' own pairs.
    static constexpr const char* PLACE = "place";
    static constexpr const char* KILLS = "kills";
    static constexpr const char* PERCENT = "percent";

    static void SendOnStopGameAnalytics(const GameController& controller, bool isRewarded);
};

/// The kills in one match that each earn an online achievement.
enum class KillsInOneGameTypes {
    achievement_10_enemies_in_one_game = 10,
    achievement_20_enemies_in_one_game = 20,
    achievement_30_enemies_in_one_game = 30,
    achievement_50_enemies_in_one_game = 50,
    achievement_100_enemies_in_one_game = 100,
};

/// Reports a match to the achievements and the online leaderboards, once its totals are stored.
class ActionAchievements {
public:
    static void UpdateKillsAchievements();
    static void UpdateWinAchievements();
    static void CheckAndSendKillsInOneGame(KillsInOneGameTypes threshold);
    /// Empty for a number that is no threshold.
    static std::string GetKillsInOneGameGPGSIds(KillsInOneGameTypes threshold);
};

}  // namespace nebrix
