#pragma once

#include <cstdint>

#include "game/match/modes/tutorial/tutorial_modes_container.h"

namespace engine {
class Label;
}

namespace nebrix {

/// How the task of a track level stands. The values are stored.
enum class TaskUIStates : uint8_t { Closed, Simple, Claim, Claimed };

/// The older tutorial: five matches with one task each. All its state lies in the preferences, and it is on only
/// for a save that says so: start-up neither sets it up nor selects it.
class FirstTutorialHandler {
public:
    static constexpr int LEVELS_COUNT = 5;

    /// Once for each save: switches the track on or off as the remote configuration says.
    static void InitializeDefaults();
    static void SetSelected(bool isSelected);

    static bool isEnable();
    static bool isSelected();
    static bool isCompleted();
    static bool IsOnTrack() { return isEnable() && isSelected(); }
    static int currentLocationId();
    static int currentLevel();
    static void SetCurrentLevel(int level);

    static TaskUIStates GetTaskState(int level = currentLevel());
    static void SetTaskState(TaskUIStates state) { SetTaskState(currentLevel(), state); }
    static void SetTaskState(int level, TaskUIStates state);
    static int CompletedTasksCount();
    static void OpenNextTutorialLevel(int level = currentLevel());
    /// This completes the staged tutorial too.
    static void Complete();

    static int GetFirstSceneId();
    static TutorialModeParameter GetLevelMode(int level = currentLevel());
    static int GetTaskReward(int level);
    static void SetTaskName(engine::Label& label);
    /// 65 reads "1:05".
    static std::string ConvertSecondsToMinutes(int seconds);
};

}  // namespace nebrix
