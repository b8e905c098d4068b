#pragma once

#include <functional>

#include "game/progression/tasks/task_type.h"

namespace nebrix {

struct ObjectType;

/// The rule of every task type.
class TaskCheckers {
public:
    /// Evaluates the task in an active slot, and answers whether it changed. `thisType` is the object just eaten.
    using Check = std::function<bool(int taskId, const ObjectType* thisType, bool ignoreFoodTasks, bool hasGameEnded)>;

    /// Empty for a value that names no type.
    static Check GetCheck(TaskType type);
};

}  // namespace nebrix
