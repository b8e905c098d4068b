#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// What a spin costs: nothing, an advertisement or gems.
enum class SpinType : uint8_t { Free, Reward, Hard, Closed };

/// The button of one spin of a cycle, somewhere below the RouletteMenu. `SpinButton`, `RewardSpinButton` and
/// `HardSpinButton` in data.
class BaseSpinButton : public engine::Component {
public:
    /// In gems.
    static int HardSpinPrice();

    void Describe(engine::Fields& fields) override;

    virtual SpinType spinType() const = 0;
    void Spin();
    void SetVisible(bool visible);
    void BlockButton() { ShowLook(false); }
    void UnblockButton() { ShowLook(CanPay()); }

private:
    virtual bool CanPay() const { return true; }
    virtual void UpdateVisual() {}
    void ShowLook(bool isActive);

    engine::Ref<engine::Node> _activeButton;
    engine::Ref<engine::Node> _inactiveButton;
};

}  // namespace nebrix
