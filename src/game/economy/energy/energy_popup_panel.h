#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace nebrix {

enum class TopBarState : uint8_t;

/// Offers the ways to refill energy. It registers itself with GameEnergy, which opens it.
class EnergyPopupPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Redraw();
    void CloseWhenFull();
    void PlayZen();

    engine::Ref<engine::Node> _hardMoneyButton;
    engine::Ref<engine::Node> _coinsButton;
    engine::Ref<engine::Node> _zenStartButton;
    /// What the top bar showed before.
    TopBarState _previousState{};
};

}  // namespace nebrix
