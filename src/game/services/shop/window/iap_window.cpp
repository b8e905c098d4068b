#include "game/services/shop/window/iap_window.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/extensions/scene_extensions.h"
#include "game/services/ads/game_ads.h"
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

ENGINE_COMPONENT(IAPWithNoADSPackView);
ENGINE_COMPONENT(IAPWindow);

void IAPWindow::Describe(engine::Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("scrollView", _scrollView);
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
    engine::Interface::UpdateLayout();
    ScrollTo(item);
    for (const engine::Ref<DoAnimation>& animation : _animations) animation->Kill(true);
    DoAnimationExtension::Play(_animations);
}

void IAPWindow::OnCreate() {
    BuyNoADSHandler::onOnBuyNoADS.Connect(this, &IAPWindow::Refresh);
    BuyNoADSHandler::onReturnADS.Connect(this, &IAPWindow::Refresh);
    BuySkinHandler::onPurchase.Connect(this, [this](int) { Refresh(); });
    BuyLocationHandler::onPurchase.Connect(this, [this](int) { Refresh(); });
    VIPPackageHandler::Instance().onPurchase.Connect(this, &IAPWindow::Refresh);
    VIPPackageHandler::Instance().onNextDay.Connect(this, &IAPWindow::Refresh);
    VIPPackageHandler::Instance().onWithdrawn.Connect(this, &IAPWindow::Refresh);
}

void IAPWindow::Refresh() {
    bool isAnyPackActive = false;
    for (auto* pack : _packsSection->GetAllInChildren<IAPWithNoADSPackView>(engine::Search::IncludeInactive)) {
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
    if (item == IAPItemType::VIPPack) return;
    // A card that is no longer on offer leaves its section to aim at.
    engine::Node* target = _items.at(item).get();
    while (!target->IsActive()) target = target->parent();
    if (target != &_scrollView->content().node()) _scrollView->CenterOn(*target);
}

}  // namespace nebrix
