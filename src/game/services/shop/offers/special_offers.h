#pragma once

#include "game/core/windows/base_popup.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/services/soft_link.h"

namespace nebrix {

/// An offer that greets the player once for each of a few levels that they reach.
/// `SpecialOfferIapController` and `SpecialOfferNoAdsController` in data.
class SpecialOfferController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ShowOffer();

private:
    /// Asking uses the level up.
    virtual bool TakeDueLevel() const = 0;
    virtual PopUpPriority priority() const = 0;
    virtual void Greet() { ShowOffer(); }
    void OnStart() override;

    HardLink<BasePopup> _specialOffer;
};

}  // namespace nebrix
