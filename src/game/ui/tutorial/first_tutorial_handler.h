#pragma once

#include <cstdint>

#include "game/match/modes/tutorial/tutorial_modes_container.h"

namespace engine {
class Label;
}

namespace nebrix {

/// How the task of a track level stands. The values are stored.
enum class TaskUIStates : uint8_t { Closed, Simple, Claim, Claimed };

/// The older tutorial: five matches with one task each.
// TODO: five-level tutorial track
class FirstTutorialHandler {
public:
    static constexpr int LEVELS_COUNT = 5;

    static bool isEnable() { return false; }
    static bool isSelected() { return false; }
    static bool IsOnTrack() { return isEnable() && isSelected(); }
    static int currentLevel() { return 0; }

    static TaskUIStates GetTaskState() { return TaskUIStates::Closed; }
    static void SetTaskState(TaskUIStates) {}
    static TutorialModeParameter GetLevelMode() { return {}; }
    static int GetTaskReward(int /*level*/) { return 0; }
    static void SetTaskName(engine::Label&) {}
};

}  // namespace nebrix
