/*
 * Shows a timed offer that slides in, runs down a bar and slides out again, unless a super booster
 * is active by then. A win, a game over or a match reset removes it early, all through ResetActor.
 * The panel looks after its own text and lifetime only, and starts no booster itself.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/offers/activate_super_booster_button.h"
#include "game/boosters/offers/super_boosters_handler.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/boosters/types/speed_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/reset/resettable.h"

namespace nebrix {
namespace {

/// The older offer panel, which no scene creates at present.
class SuperBoosterController final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("type", _type);
        fields.Required("timeText", _timeText);
        fields.Required("slider", _slider);
        fields.Optional("anchoredX", _anchoredX);
    }

    int resetPriority() const override { return -10; }
    int postResetPriority() const override { return 27; }
    void ResetActor() override { node().Destroy(); }
    void PostResetActor() override {}

private:
    void OnStart() override {
        const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
        // The type may be a super kind, so it is reduced to its normal kind before the comparison.
        // For kinds other than these two the text is left as it is.
        if (NormalKindOf(_type) == BoosterType::Magneto) _timeText->SetParameter("$", settings.MagnetoTimeBonus());
        if (NormalKindOf(_type) == BoosterType::Speed) _timeText->SetParameter("$", settings.SpeedTimeBonus());
        Messenger::AddListener(GameEvents::Winner, this, &SuperBoosterController::ResetActor);
        Messenger::AddListener(GameEvents::GameOver, this, &SuperBoosterController::ResetActor);
        // Without a game-over node, or with one already showing, the offer does not start. The
        // panel then neither slides nor counts, and stays until an event or a reset removes it.
        if (LocalInformation::gameOver && !LocalInformation::gameOver->activeSelf()) {
            StartRoutine(Offer(settings.superBoostersDeleteTimer));
        }
    }

    engine::Routine Offer(float seconds) {
        SlideOfferIn(rect(), _anchoredX);
        // Linear easing keeps the bar true to the time left: from a full bar, half remains after
        // half the seconds.
        co_await _slider->FillTo(0, seconds).Ease(engine::Ease::Linear);
        // With one of these boosters running the panel stays on screen, and its removal is left to
        // ResetActor.
        if (SuperAutoPlayBooster::isActive || SuperSpeedUpBooster::isActive) co_return;
        SlideOfferOut(rect());
        co_await PauseOffers();
        // Destroying comes last because the routine belongs to this node and has to outlast the
        // wait before it.
        node().Destroy();
    }

    BoosterType _type{};
    engine::Ref<engine::Label> _timeText;
    engine::Ref<engine::Image> _slider;
    float _anchoredX = 120;
};

ENGINE_COMPONENT(SuperBoosterController);

}  // namespace

}  // namespace nebrix
