/*
 * Lets information banners replace one another through a broadcast event. Each announces itself
 * and then waits for the next announcement, its own timer or the OnClose operation, and all three
 * lead to MoveUp.
 */
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"

namespace nebrix {
namespace {

/// On a child of an information banner: slides the banner away after a while, or as soon as the next one appears.
class CloseInfoView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("OnClose", this, &CloseInfoView::MoveUp); }

private:
    static constexpr float kShowSeconds = 3;
    static constexpr float kHiddenY = 100;

    void OnStart() override {
        // Sent before this banner listens, or it would close itself.
        Messenger::Broadcast(GameEvents::CloseInfoForm);
        Messenger::AddListener(GameEvents::CloseInfoForm, this, &CloseInfoView::MoveUp);
        StartRoutine(CloseLater());
    }

    engine::Routine CloseLater() {
        co_await engine::Seconds(kShowSeconds);
        MoveUp();
    }

    void MoveUp() {
        // With the listener and the timer both gone, neither can start a second slide during this
        // one.
        Messenger::TryRemoveListener(GameEvents::CloseInfoForm, this, &CloseInfoView::MoveUp);
        StopAllRoutines();
        engine::Node& banner = *node().parent();
        // Finishes tweens still running on the banner, so that none competes with the slide.
        engine::Tween::CompleteAllOf(banner);
        engine::RectTransform::Of(banner)
            .MoveY(kHiddenY, 0.1f)
            .Ease(engine::Ease::InExpo)
            .Unscaled()
            .OnComplete([&banner] { banner.Destroy(); });
        AudioSystem::Play(AudioSystem::ui().moveInfoBack);
    }
};
ENGINE_COMPONENT(CloseInfoView);

}  // namespace
}  // namespace nebrix
