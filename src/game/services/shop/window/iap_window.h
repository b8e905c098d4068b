#pragma once

#include "game/services/shop/iap_context.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace nebrix {

class DoAnimation;

/// The shop: one scroll of sections. It shows what is on offer at this moment, and follows every purchase.
class IAPWindow final : public BasePopup {
public:
    void Describe(engine::Fields& fields) override;
    void ShowOnItem(IAPItemType item);

private:
    void OnCreate() override;
    void Refresh();
    void ScrollTo(IAPItemType item);

    engine::Ref<engine::ScrollView> _scrollView;
    engine::OrderedMap<IAPItemType, engine::Ref<engine::Node>> _items;
    engine::Ref<engine::Node> _packsSection;
    /// The offer of the VIP package, and the button with its day that takes the offer's place.
    engine::Ref<engine::Node> _vipSection;
    engine::Ref<engine::Node> _vipNoADSLabel;
    engine::Ref<engine::Node> _vipOpenPromoButton;
    engine::Ref<engine::Label> _currentDayText;
    std::vector<engine::Ref<DoAnimation>> _animations;
};

}  // namespace nebrix
