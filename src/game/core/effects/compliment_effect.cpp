#include "engine/tween/ease.h"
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
        // It eases out as a flash given no number of flashes does, which is the plain quadratic out-curve.
        constexpr engine::Ease kEase = engine::Ease::OutQuad;
        ScaleTo(_text->node(), 1, kPopSeconds).Ease(kEase).Unscaled();
        co_await engine::RealSeconds(kPopSeconds);

        _fade->Fade(0, kFadeSeconds).Ease(kEase).Unscaled();
        _text->Fade(0, kFadeSeconds).Ease(kEase).Unscaled();
        ScaleTo(_text->node(), {0.9f, 0.9f, 1}, kFadeSeconds).Ease(kEase).Unscaled();
        co_await engine::RealSeconds(5);
        node().Destroy();
    }

    engine::Ref<engine::Image> _fade;
    engine::Ref<engine::Label> _text;
};
ENGINE_COMPONENT(ComplimentEffect);

}  // namespace
}  // namespace nebrix
