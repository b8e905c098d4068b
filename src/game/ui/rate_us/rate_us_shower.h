#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// Queues the rating prompt on a menu visit when it is due: ApplicationController::rateUsShower.
class RateUsShower final : public engine::Component {
public:
    /// Opens the prompt at once, due or not.
    static void ShowRateUs();
    /// True when it was queued.
    static bool TryAddRateUsToPopUpsStack();

private:
    void OnCreate() override;
    void OnStart() override { TryAddRateUsToPopUpsStack(); }
};

}  // namespace nebrix
