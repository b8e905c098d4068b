/*
 * Declares the task status icon, whose base class maps a status to one of three images and leaves
 * the verdict on unfinished tasks to its subclasses.
 */
#pragma once

#include "engine/scene/component.h"

namespace nebrix {

namespace refactored {
struct TaskData;
}

enum class TaskStatus { NotStarted, InProgress, Done, Failed };

/// The icon that tells how a task stands.
class TaskStatusUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetTask(const refactored::TaskData& task) { SetStatus(StatusOf(task)); }
    void SetStatus(TaskStatus status);
    TaskStatus StatusOf(const refactored::TaskData& task) const;

private:
    // Asked only about tasks that are not finished, so an implementation never needs to return
    // Done.
    virtual TaskStatus StatusOfUnfinished(const refactored::TaskData& task) const = 0;

    engine::Ref<engine::Node> _doneImage;
    engine::Ref<engine::Node> _inProgressImage;
    engine::Ref<engine::Node> _failedImage;
};

}  // namespace nebrix
