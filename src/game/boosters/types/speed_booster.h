/*
 * Declares the two speed boosters, which share one characteristics type but are separate kinds
 * with separate signals, so a listener must connect to both classes to hear of both.
 */
#pragma once

#include "engine/base/signal.h"
#include "game/boosters/types/booster.h"

namespace nebrix {

/// PlayerSpeedUp listens to the signals of both kinds, and does the work.
class SpeedBooster final : public BoosterKind<BoosterType::Speed, SpeedBoosterCharacteristics> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    bool IsAvailable() const override;
    bool CanActivate() const override { return IsAvailable(); }

    // Static, so a listener connects without holding a booster. The pair here is distinct from the
    // pair of the same names in SuperSpeedUpBooster.
    static inline engine::Signal<const SpeedBoosterCharacteristics&> activated;
    static inline engine::Signal<> deactivated;
};

class SuperSpeedUpBooster final
    : public BoosterKind<BoosterType::SuperSpeedUp, SpeedBoosterCharacteristics, DependentBooster> {
public:
    using BoosterKind::BoosterKind;

    void Activate() override;
    void Deactivate() override;
    void DisableNormalBooster(const BoosterList& boosters) override;

    static inline engine::Signal<const SpeedBoosterCharacteristics&> activated;
    static inline engine::Signal<> deactivated;
};

}  // namespace nebrix
