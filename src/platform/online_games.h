#pragma once

#include <functional>
#include <string>

namespace platform {

enum class SignIn { Silent, Interactive };

/// Sign-in, leaderboards and achievements. Reports and screens do nothing while signed out. The desktop form keeps
/// everything locally, under the ids of data/catalogues/Platform/OnlineGames.yaml.
class OnlineGames {
public:
    static void Activate();
    static bool IsSignedIn();
    static void Authenticate(SignIn how, std::function<void(bool succeeded)> onDone);

    /// A leaderboard keeps the highest score.
    static void ReportScore(const std::string& leaderboardId, int score);
    /// From 0 to 100. Progress never goes back.
    static void ReportProgress(const std::string& achievementId, double percent);
    static void IncrementAchievement(const std::string& achievementId, int steps);

    static void ShowLeaderboards();
    static void ShowAchievements();
};

}  // namespace platform
