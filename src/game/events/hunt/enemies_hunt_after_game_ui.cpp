#include "engine/base/text_format.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/events/stages/stage_after_game_ui.h"
#include "game/events/stages/stage_event_parameters.h"

namespace nebrix {
namespace {

/// The hunt's results: a won stage counts its kills up under the skull, one a frame, and ticks the stage off; a lost
/// one shows the broken heart and its shadow.
class EnemiesHuntAfterGameUI final : public StageAfterGameUI {
public:
    void Describe(engine::Fields& fields) override {
        StageAfterGameUI::Describe(fields);
        fields.Required("icon", _icon);
        fields.Required("counterText", _counterText);
        fields.Required("checkMark", _checkMark);
        fields.Required("heartShadow", _heartShadow);
        fields.Required("popInSeconds", _popInSeconds).Range(0);
    }

private:
    static constexpr float kCounterFadeSeconds = 1;
    static constexpr float kShadowSeconds = 1;
    /// The shadow is all there after this share of its second.
    static constexpr float kShadowFadeShare = 0.01f;
    /// Of the heart's pop-in, before its shadow comes.
    static constexpr float kHeartShare = 0.8f;

    engine::Routine Present(const StageEventParameters& event, StageResult result) override {
        _icon->SetSprite(event.stage(result.stageIndex).icon);
        _checkMark->SetActive(false);
        _heartShadow->SetAlpha(0);
        return result.isWon ? PresentWin(event.stage(result.stageIndex).goal) : PresentLoss();
    }

    engine::Routine PresentWin(int kills) {
        engine::CanvasGroup& counter = _counterText->node().Require<engine::CanvasGroup>();
        counter.SetAlpha(1);
        co_await engine::RealSeconds(_popInSeconds);
        for (int count = 1; count <= kills; ++count) {
            _counterText->SetText(engine::Format("x{0}", count));
            co_await engine::NextFrame();
        }
        co_await counter.Fade(0, kCounterFadeSeconds).Ease(engine::Ease::Linear).Unscaled();
        _checkMark->SetActive(true);
    }

    engine::Routine PresentLoss() {
        _counterText->node().SetActive(false);
        co_await engine::RealSeconds(_popInSeconds * kHeartShare);
        const float fade = kShadowSeconds * kShadowFadeShare;
        co_await _heartShadow->Fade(1, fade).Ease(engine::Ease::Linear).Unscaled();
        co_await engine::RealSeconds(kShadowSeconds - fade);
    }

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _counterText;
    engine::Ref<engine::Node> _checkMark;
    engine::Ref<engine::CanvasGroup> _heartShadow;
    float _popInSeconds = 0;
};

}  // namespace

ENGINE_COMPONENT(EnemiesHuntAfterGameUI);

}  // namespace nebrix
