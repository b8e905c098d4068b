#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace nebrix {

class ActivateBoosterButton;
class Booster;

/// Takes a booster of the bar through its active time and its cooldown.
class BoostersHandler final : public engine::Component {
public:
    static inline engine::Signal<> boosterActivated;

    void Activate(Booster& booster, ActivateBoosterButton& button);
};

}  // namespace nebrix
