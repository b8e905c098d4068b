#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class DoAnimation;

struct EventStageData;

/// A stage's task and how far it has come, in the match and wherever else a bar shows it.
class EventTaskUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const EventStageData& stage, int progress);
    void SetProgress(int progress);

private:
    void ShowCount(int progress);
    float FillAt(int progress) const { return static_cast<float>(progress) / static_cast<float>(_goal); }

    engine::Ref<engine::Image> _taskImage;
    engine::Ref<engine::Label> _taskText;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Label> _counterText;
    engine::Ref<engine::Node> _doneTick;
    /// Plays at every step.
    engine::Ref<DoAnimation> _highlight;
    float _fillProgressValueDuration = 1;
    /// The counter tells what is missing instead of "n/goal".
    bool _countsDown = false;
    /// Takes the counter's place once the goal is reached.
    engine::Term _completeTerm;
    int _goal = 1;
};

}  // namespace nebrix
