#pragma once

#include "game/services/shop/iap_context.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace nebrix {

class DoAnimation;
class Noads;
enum class Locations : uint8_t;

/// The shop's cards of locations, which it can bring to the middle of its scroll.
class IAPLocationsCardsScrollView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// -1 and false when no card shows the location.
    bool TryGetElementIndex(Locations location, int& index) const;
    /// While the card is not on offer, its section.
    void SetScrollPositionToContentCenter(int index);

private:
    std::vector<engine::Ref<Noads>> _cards;
    engine::Ref<engine::ScrollView> _thisScroll;
};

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
    engine::Ref<IAPLocationsCardsScrollView> _locationCards;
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
