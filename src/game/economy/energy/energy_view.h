#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

/// The top bar's energy cell.
class EnergyView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void UpdateEnergyState();
    /// Shows this count in place of the stored one, for a reward to count up.
    void UpdateText(int amount);
    /// Does nothing while energy is full.
    void OpenEnergyPopup();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateEnergyState(); }

    engine::Ref<engine::Label> _energyText;
    /// Shown only below the maximum.
    std::vector<engine::Ref<engine::Node>> _refillObjects;
    engine::Color _overfillEnergyTextColor;
    int _smallTextSize = 26;
};

}  // namespace nebrix
