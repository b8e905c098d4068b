#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace nebrix {

/// The roulette's cooldown, in the Label on its node. When that is over, it starts the next cycle of spins.
class BonusTimeToSpin final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void TryStartTimer();
    void ResetRoulette();

private:
    void OnStart() override { TryStartTimer(); }
    void OnDisable() override { Stop(); }
    void Stop();
    engine::Routine CountDown(engine::DateTime end);
    engine::Routine Bounce();

    /// Bounces while a free spin waits.
    engine::Ref<engine::Node> _bouceGO;
    engine::Ref<engine::Node> _warningIco;
    engine::Ease _ease = engine::Ease::OutExpo;
};

}  // namespace nebrix
