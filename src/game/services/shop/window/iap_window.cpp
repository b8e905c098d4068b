/*
 * Keeps the shop in step with what the player owns, and opens it at a chosen product. One refresh
 * reads the handlers of the products and switches the pack cards, their section and the VIP offer;
 * the signals of purchase, refund and day change run that same refresh again. Opening at an item
 * refreshes first, then shows, lays out and scrolls, because the scroll depends on which nodes are
 * active and where the layout has put them. Products with a location card are found through the
 * component that holds those cards, the others through the map of items.
 */
#include "game/services/shop/window/iap_window.h"

#include <optional>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/extensions/scene_extensions.h"
#include "game/progression/locations.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/pieces/noads.h"
#include "game/services/shop/products/buy_button.h"
#include "game/services/shop/products/buy_handlers.h"
#include "game/services/vip/vip_package_handler.h"

namespace nebrix {

/// The card of a pack that may carry freedom from advertisements. It is on offer until the player has what it holds.
class IAPWithNoADSPackView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("buyButton", _buyButton);
        fields.Required("noADSLabel", _noADSLabel);
        fields.Required("hardMoneyText", _hardMoneyText);
    }

    /// True while it is on offer.
    bool Refresh() {
        // A cast to a reference throws std::bad_cast when the button's handler is of another kind,
        // so this card belongs only with the button of a pack.
        const auto& pack = dynamic_cast<const BuyPackHandler&>(_buyButton->handler());
        _noADSLabel->SetActive(pack.IncludesNoAds());
        _hardMoneyText->SetText(engine::Format("x{0}", pack.GemCount()));
        node().SetActive(!pack.IsOwned());
        return node().activeSelf();
    }

private:
    engine::Ref<BuyButton> _buyButton;
    engine::Ref<engine::Node> _noADSLabel;
    engine::Ref<engine::Label> _hardMoneyText;
};

namespace {

/// Brings a node of the shop's content to the middle, or, while it is not on offer, the section that holds it.
void CenterOnShown(engine::ScrollView& scroll, engine::Node& node) {
    // Climbs from the node until it meets one that is active: for a hidden card in a visible
    // section, that is the section. The climb has no end of its own and needs an active ancestor,
    // which is why the window is shown before it scrolls. If it gets as far as the content itself,
    // no narrower target is left and the scroll stays where it is.
    engine::Node* target = &node;
    while (!target->IsActive()) target = target->parent();
    if (target != &scroll.content().node()) scroll.CenterOn(*target);
}

/// The location that the card of a location's pack shows; none for other products.
std::optional<Locations> PackLocation(IAPItemType item) {
    if (item == IAPItemType::DinoLocationPack) return Locations::Dino;
    if (item == IAPItemType::ApocalypseLocationPack) return Locations::Apocalypse;
    return std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(IAPWithNoADSPackView);
ENGINE_COMPONENT(IAPLocationsCardsScrollView);
ENGINE_COMPONENT(IAPWindow);

void IAPLocationsCardsScrollView::Describe(engine::Fields& fields) {
    fields.Required("cards", _cards);
    fields.Required("thisScroll", _thisScroll);
}

bool IAPLocationsCardsScrollView::TryGetElementIndex(Locations location, int& index) const {
    const auto card =
        std::ranges::find(_cards, location, [](const engine::Ref<Noads>& each) { return each->location(); });
    index = card == _cards.end() ? -1 : static_cast<int>(card - _cards.begin());
    return index >= 0;
}

void IAPLocationsCardsScrollView::SetScrollPositionToContentCenter(int index) {
    // at() throws std::out_of_range for the -1 of a failed search, so pass only an index that came
    // with true.
    CenterOnShown(*_thisScroll, _cards.at(index)->node());
}

void IAPWindow::Describe(engine::Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("scrollView", _scrollView);
    fields.Required("locationCards", _locationCards);
    fields.Required("items", _items);
    fields.Required("packsSection", _packsSection);
    fields.Required("vipSection", _vipSection);
    fields.Required("vipNoADSLabel", _vipNoADSLabel);
    fields.Required("vipOpenPromoButton", _vipOpenPromoButton);
    fields.Required("currentDayText", _currentDayText);
    fields.Required("animations", _animations);
}

void IAPWindow::ShowOnItem(IAPItemType item) {
    Refresh();
    Show();
    // The refresh may just have switched sections on or off, so their places are worked out now,
    // before the scroll uses them.
    engine::Interface::UpdateLayout();
    ScrollTo(item);
    for (const engine::Ref<DoAnimation>& animation : _animations) animation->Kill(true);
    DoAnimationExtension::Play(_animations);
}

void IAPWindow::OnCreate() {
    BuyNoADSHandler::onOnBuyNoADS.Connect(this, &IAPWindow::Refresh);
    BuyNoADSHandler::onReturnADS.Connect(this, &IAPWindow::Refresh);
    // These two signals carry an int that the refresh has no use for, since it reads the whole
    // state anew.
    BuySkinHandler::onPurchase.Connect(this, [this](int) { Refresh(); });
    BuyLocationHandler::onPurchase.Connect(this, [this](int) { Refresh(); });
    VIPPackageHandler::Instance().onPurchase.Connect(this, &IAPWindow::Refresh);
    VIPPackageHandler::Instance().onNextDay.Connect(this, &IAPWindow::Refresh);
    VIPPackageHandler::Instance().onWithdrawn.Connect(this, &IAPWindow::Refresh);
}

void IAPWindow::Refresh() {
    bool isAnyPackActive = false;
    // Hidden cards are searched too, or a pack that was bought could not come back after its
    // refund.
    for (auto* pack : _packsSection->GetAllInChildren<IAPWithNoADSPackView>(engine::Search::IncludeInactive)) {
        // The call stands to the left of || so that it runs for each pack. The other way round,
        // the first pack on offer would cut the rest short and leave their cards as they were.
        isAnyPackActive = pack->Refresh() || isAnyPackActive;
    }
    _packsSection->SetActive(isAnyPackActive);

    const VIPPackageHandler& vip = VIPPackageHandler::Instance();
    _vipSection->SetActive(!vip.isPurchased());
    _vipNoADSLabel->SetActive(!GameADS::isNoAds());
    _vipOpenPromoButton->SetActive(vip.isPurchased());
    _currentDayText->SetParameter("$", vip.currentDay());
}

void IAPWindow::ScrollTo(IAPItemType item) {
    ScrollRectExtension::ResetPosition(*_scrollView);
    // The VIP pack is shown at the position just reset, so nothing is searched for it.
    if (item == IAPItemType::VIPPack) return;
    int card = 0;
    // DinoLocationPack gives Locations::Dino, and its card is centred if there is one. Without
    // such a card the product is looked up among the items like the rest.
    if (const auto location = PackLocation(item); location && _locationCards->TryGetElementIndex(*location, card))
        return _locationCards->SetScrollPositionToContentCenter(card);
    CenterOnShown(*_scrollView, *_items.at(item));
}

}  // namespace nebrix
