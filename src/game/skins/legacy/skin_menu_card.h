#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

namespace nebrix {

class BaseSkin;

/// A price in one look: the view to show, and the label of its amount inside it.
struct PriceView {
    engine::Ref<engine::Node> view;
    engine::Ref<engine::Label> amount;

    void Describe(engine::Fields& fields);
    /// Shows `coins` in the affordable look or the other, as the player's coins cover them.
    static void Show(int coins, const PriceView& affordable, const PriceView& unaffordable);
};

/// Passes on the presses of one card of the older skins screen.
class SkinIdContainer final : public engine::Component {
public:
    /// Both with `doBuySkinId`.
    engine::Signal<int> onShow;
    engine::Signal<int> onBuy;

    void Describe(engine::Fields& fields) override;
    void SendShowData() { onShow.Emit(doBuySkinId); }
    void SendBuyData() { onBuy.Emit(doBuySkinId); }

    int doBuySkinId = 0;
};

/// A skin's button on the older skins screen.
class SkinMenuCard final : public engine::Component {
public:
    /// A bar that is `fullSize` at the skin's last level.
    static void ShowLevelBar(engine::RectTransform& bar, engine::Vec2 fullSize, const BaseSkin& skin, int level);
    static bool GetIsHaveZintsToUpgrade(const BaseSkin& skin);

    void Describe(engine::Fields& fields) override;

    SkinIdContainer& skinId() const { return *_skinId; }
    void DisplaySkinButton();
    void FadeOutLock();

private:
    void UpdateWarningStatus(const BaseSkin& skin, bool isSelected);

    engine::Ref<SkinIdContainer> _skinId;
    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Node> _selected;
    engine::Ref<engine::Node> _unselected;
    engine::Ref<engine::RectTransform> _levelBar;
    engine::Ref<engine::Label> _level;
    PriceView _affordable;
    PriceView _unaffordable;
    engine::Ref<engine::Label> _locationHint;
    engine::Ref<engine::CanvasGroup> _lock;
    engine::Ref<engine::Node> _newSkin;
    engine::Ref<engine::Node> _attention;
};

}  // namespace nebrix
