#pragma once

#include <memory>
#include <vector>

#include "engine/base/date_time.h"

namespace nebrix {

class DailyTask;

/// Shared, because a completed task may still wait for its toast when its day is over.
using DailyTaskSet = std::vector<std::shared_ptr<DailyTask>>;

/// Draws a day's tasks, or restores those that were drawn for it.
class DailyTasksDataManager {
public:
    static DailyTaskSet GetTasks(engine::DateTime today);
    static bool IsGeneratedFor(engine::DateTime today);

    /// Raises the stored counter of the task's kind, and reports it under this event.
    static void Report(const DailyTask& task, std::string_view counterPrefix, const std::string& event);
    /// Returns the new count.
    static int RaiseCounter(std::string_view key);
};

}  // namespace nebrix
