#pragma once

#include <string>
#include <vector>

namespace nebrix {

/// The game's front to the online game service. Whatever is asked while signed out is dropped.
class GPGS_Controller {
public:
    /// Once a run: silently, and failing that interactively.
    static void Login();
    static bool isLoginSuccess();

    static void SendResultToLeaderboard(int score, const std::string& id);
    /// `progress` is a percentage.
    static void SubmitAchievement(const std::string& id, double progress = 100);
    static void IncrementAchievement(const std::string& id, int count);
    static void IncrementAchievements(const std::vector<std::string>& ids);

    static void ShowLeaderboard();
    static void ShowAchievements();

    /// Called after progress is saved: where a cloud save would start.
    static void Save() {}
};

}  // namespace nebrix
