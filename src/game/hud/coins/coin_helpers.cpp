/*
 * Lets a coin icon grow to full size, then takes its share off the counter, plays a sound and
 * destroys the icon. ADD_TIME ends this early, without the sound or the deduction.
 */
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/hud/coins/coin_counter.h"

namespace nebrix {

/// A coin that leaves the HUD's counter and takes its share off it.
class MoveAdditionalZint final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("counterLabel", _counterLabel);
        fields.Optional("countInOneZint", _countInOneZint).Range(1);
    }

private:
    void OnStart() override {
        Messenger::AddListener(GameEventsBoosters::ADD_TIME, this, &MoveAdditionalZint::DestroySelfImmediate);
        StartRoutine(Leave());
    }

    engine::Routine Leave() {
        co_await engine::NextFrame();
        // The counter changes only after the growth has finished, so the number drops when the
        // coin is fully visible.
        co_await engine::ScaleTo(node(), 1, 0.4f).Ease(engine::Ease::OutExpo).Unscaled();
        CoinCounter::Add(*_counterLabel, -_countInOneZint);
        AudioSystem::Play(AudioSystem::ui().collectZint);
        node().Destroy();
    }

    void DestroySelfImmediate() {
        // A coin destroyed early never takes its share off. Setting 0 covers all the coins cut
        // short at once, and several of them doing so gives the same result.
        if (ApplicationController::isDzen) CoinCounter::Write(*_counterLabel, 0);
        node().Destroy();
    }

    engine::Ref<engine::Label> _counterLabel;
    int _countInOneZint = 1;
};

ENGINE_COMPONENT(MoveAdditionalZint);

}  // namespace nebrix
