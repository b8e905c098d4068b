// Small behaviours that any screen can take from data.

#include "engine/base/random.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/tween/motions.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/prefs/extentions.h"

namespace nebrix {
namespace {

/// Punches its node's scale at every activation.
class StartBounce : public engine::Component {
protected:
    engine::Tween Punch(float amount, float minSeconds, float maxSeconds) {
        const float seconds = engine::Looks().Range(minSeconds, maxSeconds);
        _punch = PunchScale(node(), {amount, amount, 0}, seconds, 0);
        return _punch.Ease(engine::Ease::OutBack).Delay(engine::Looks().Range(0.05f, 0.1f)).Unscaled();
    }

private:
    // Back at rest, or the next punch would start from a swollen size.
    void OnDisable() override { _punch.Complete(engine::Callbacks::Skip); }

    engine::Tween _punch;
};

class StartBounceObject final : public StartBounce {
    void OnEnable() override { Punch(0.1f, 0.2f, 0.3f); }
};

class PlayClickSound final : public BaseButtonListener {
    void OnClick() override { Extentions::PlayClickSound(); }
};

ENGINE_COMPONENT(StartBounceObject);
ENGINE_COMPONENT(PlayClickSound);

}  // namespace

}  // namespace nebrix
