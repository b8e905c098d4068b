#include "engine/tween/motions.h"
#include "engine/ui/canvas_group.h"

namespace engine {

/// Whenever its node is switched on, fades the node's group in and lets another node spring to its size, on real time.
class Appear final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("grow", _grows);
        fields.Optional("fromScale", _fromScale);
        fields.Optional("seconds", _seconds).Range(0);
    }

private:
    void OnEnable() override {
        if (CanvasGroup* group = node().Get<CanvasGroup>()) _fade = group->Fade(0, _seconds / 2).From().Unscaled();
        if (!_grows) return;
        _growth = ScaleTo(*_grows, _grows->localScale() * _fromScale, _seconds).From().Ease(Ease::OutBack).Unscaled();
    }

    void OnDisable() override {
        _fade.Complete();
        _growth.Complete();
    }

    Ref<Node> _grows;
    float _fromScale = 0.75f;
    float _seconds = 0.3f;
    Tween _fade;
    Tween _growth;
};

ENGINE_COMPONENT(Appear);

}  // namespace engine
