#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

namespace refactored {
struct TaskData;
}

/// How far a task has come in this match.
class NextLevelTaskInfoProgressBar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(const refactored::TaskData& task);
    void Hide() { node().SetActive(false); }

private:
    engine::Ref<engine::Image> _slider;
    engine::Ref<engine::Label> _text;
};

}  // namespace nebrix
