#include "engine/ui/label.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/iap_context.h"
#include "game/services/shop/products/buy_handlers.h"

// The pieces of other screens that lead to the shop or point at it.
namespace nebrix {
namespace {

/// Opens the shop at its beginning, from whichever control the screen binds to it.
class Open_IAP final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("DoShowIAP", this, &Open_IAP::DoShowIAP); }

private:
    void DoShowIAP() {
        if (IAPContext* shop = IAPContext::TryGet()) shop->Show();
    }
};
ENGINE_COMPONENT(Open_IAP);

/// Opens the shop at one item.
class IAPOpenInCategory final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override { fields.Required("category", _category); }

private:
    void OnClick() override {
        if (IAPContext* shop = IAPContext::TryGet()) shop->ShowOnItem(_category);
    }

    IAPItemType _category = IAPItemType::VIPPack;
};
ENGINE_COMPONENT(IAPOpenInCategory);

class VIPPopUpButton final : public BaseButtonListener {
    void OnClick() override {
        if (IAPContext* shop = IAPContext::TryGet()) shop->ShowVIPPromo();
    }
};
ENGINE_COMPONENT(VIPPopUpButton);

/// Gone for good once the player is free of advertisements, unless a refund takes that freedom back.
class NoADSShowPromoButton final : public BaseButtonListener {
    void OnStart() override {
        BaseButtonListener::OnStart();
        if (GameADS::isNoAds()) Hide();
        BuyNoADSHandler::onOnBuyNoADS.Connect(this, [this] { Hide(); });
        BuyNoADSHandler::onReturnADS.Connect(this, [this] { Show(); });
    }

    void OnClick() override {
        if (IAPContext* shop = IAPContext::TryGet()) shop->ShowNoADSPromo();
    }
};
ENGINE_COMPONENT(NoADSShowPromoButton);

/// A badge with the remote discount in its first child's label; hidden while there is none.
class IAP_DiscountIco final : public engine::Component {
    void OnStart() override {
        const int number = RSController::RSGetRemoteInt(RemoteKeysContainer::discountIco);
        node().child(0).Require<engine::Label>().SetText(engine::Format("-{0}%", number));
        node().SetActive(number != 0);
    }
};
ENGINE_COMPONENT(IAP_DiscountIco);

}  // namespace
}  // namespace nebrix
