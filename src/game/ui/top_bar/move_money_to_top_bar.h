#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/ui/top_bar/top_bar_state.h"

namespace nebrix {

/// A coin, gem or energy icon that pops up where it was put, flies to its cell of the top bar and is gone.
/// Create it (prefabs().zint, gem or energy), place it, and call Show. It runs on real time.
class MoveMoneyToTopBar final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void SetIsRandomizePosition(bool isRandomized) { _isRandomizePosition = isRandomized; }
    /// Runs when the icon arrives; not when a scene load takes it away first.
    void SetOnDestroy(std::function<void()> onArrived) { _onDestroy = std::move(onArrived); }

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Fly(engine::Ref<engine::Node> landingPoint);

    TopBarState _moneyType = TopBarState::SoftMoney;
    float _scaleTime = 0.2f;
    float _moveTime = 0.5f;
    float _scaleDeley = 0.3f;
    float _unscaleTime = 0.1f;
    bool _isRandomizePosition = true;
    std::function<void()> _onDestroy;
};

}  // namespace nebrix
