#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace nebrix {

class BaseSkin;

/// An action button of the skins menu. Its data binds a Button to the operation OnClick.
class BaseSkinButton : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void OnClick() { _onClick(); }

private:
    std::function<void()> _onClick = [] {};
};

class SkinEvolveButton final : public BaseSkinButton {};

/// Has two faces, of which only the one for a price that the player can pay takes a click.
class SkinPriceButton : public BaseSkinButton {
public:
    void Describe(engine::Fields& fields) override;

protected:
    /// A currency without a price is not shown.
    void ShowPrice(std::optional<int> soft, std::optional<int> hard, bool isAffordable);
    void HidePrice();

private:
    engine::Ref<engine::Node> _activeState;
    engine::Ref<engine::Node> _inactiveState;
    /// Each holds the label of its amount.
    std::vector<engine::Ref<engine::Node>> _softPrices;
    std::vector<engine::Ref<engine::Node>> _hardPrices;
};

class SkinBuyButton final : public SkinPriceButton {
public:
    void SetPrice(int coins);
};

class SkinUpgradeButton final : public SkinPriceButton {
public:
    void Describe(engine::Fields& fields) override;
    /// Shows the price of the step from the skin's present level.
    void SetSkinLevel(const BaseSkin& skin);

private:
    engine::Ref<engine::Node> _maxLevelState;
};

}  // namespace nebrix
