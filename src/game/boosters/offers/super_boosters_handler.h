#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/boosters/types/booster.h"

namespace nebrix {

class ActivateSuperBoosterButton;

/// Keeps the time of an offer, of the super booster that is taken, and of the pause before the next offer.
class SuperBoostersHandler final : public engine::Component {
public:
    static inline engine::Signal<> boosterActivated;

    /// The kind has not reached its limit for this run of the program.
    static bool IsSuperBoosterAvailable(BoosterType type);

    void ActivateAvailableTimer(SuperBooster& booster, ActivateSuperBoosterButton& button);
    void ActivateInactiveTimerAndADWaiting(SuperBooster& booster, ActivateSuperBoosterButton& button);
    void Activate(SuperBooster& booster, ActivateSuperBoosterButton& button, const BoosterList& activeBoosters);
};

/// Waits for the pause between two offers, and then allows the next.
engine::Routine PauseOffers();

}  // namespace nebrix
