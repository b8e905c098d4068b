#pragma once

#include <string>

#include "game/progression/tasks/task_type.h"

namespace engine {
class Label;
}

namespace nebrix {

struct TaskGoal;
struct TutorialTaskConfig;

/// Words a task.
class TaskNameConnector {
public:
    static void ChangeTaskName(const TaskGoal& task, engine::Label& label);
    static void ChangeTutorialTaskName(const TutorialTaskConfig& task, engine::Label& label);
    /// 75 gives "1:15".
    static std::string ConvertSecondsToMinutes(int seconds);
    /// "3/10". Hole levels are shown counted from 1.
    static std::string FormatProgress(TaskType type, int current, int target);
};

}  // namespace nebrix
