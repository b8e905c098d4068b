#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace nebrix {
namespace {

/// A word of praise that pops up, fades and removes itself, also while the game is paused.
class ComplimentEffect final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("fade", _fade);
        fields.Required("text", _text);
    }

private:
    void OnStart() override { StartRoutine(Praise()); }

    engine::Routine Praise() {
        constexpr float kPopSeconds = 0.2f;
        constexpr float kFadeSeconds = 2;
        ScaleTo(_text->node(), 1, kPopSeconds).Unscaled();
        co_await engine::RealSeconds(kPopSeconds);

        _fade->Fade(0, kFadeSeconds).Unscaled();
        _text->Fade(0, kFadeSeconds).Unscaled();
        ScaleTo(_text->node(), {0.9f, 0.9f, 1}, kFadeSeconds).Unscaled();
        co_await engine::RealSeconds(5);
        node().Destroy();
    }

    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::Label> _text;
};
ENGINE_COMPONENT(ComplimentEffect);

}  // namespace
}  // namespace nebrix
