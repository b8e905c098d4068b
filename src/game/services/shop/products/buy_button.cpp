/*
 * Sells a catalogue product through the platform store and praises the buyer. A click starts the
 * store purchase; when it completes, the product's handler grants the goods, the compliment shows
 * and the button's bound actions run, in that order. Both Compliment methods share one reference,
 * so one praise shows at a time.
 */
#include "game/services/shop/products/buy_button.h"

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"
#include "game/services/shop/products/buy_handler.h"
#include "platform/store.h"

namespace nebrix {

ENGINE_COMPONENT(BuyButton);

namespace {

engine::Ref<engine::Node> showingCompliment;

}  // namespace

void BuyButton::Compliment() {
    if (!showingCompliment)
        showingCompliment =
            ApplicationController::prefabs().complimentNoTimeScale.Instantiate(*ApplicationController::topBarCanvas);
}

void BuyButton::Compliment(engine::Node& canvas) {
    if (showingCompliment) return;
    showingCompliment = ApplicationController::prefabs().complimentNoTimeScale.Instantiate(canvas);
    // Drawn with that canvas, as the last of its children, rather than at its own depth.
    showingCompliment->Require<engine::Canvas>().ClearSortOrder();
}

void BuyButton::Describe(engine::Fields& fields) {
    fields.Required("product", _product);
    fields.Optional("price", _price);
    fields.Optional("onBuySuccess", _onBuySuccess);
}

void BuyButton::SetProduct(std::string name) {
    _product = std::move(name);
    UpdatePrice();
}

BuyHandler& BuyButton::handler() const {
    return BuyHandler::Named(_product);
}

void BuyButton::AfterLoad() {
    BaseButtonListener::AfterLoad();
    // An empty price text is taken to mean that the store does not sell the product, so a wrong
    // name or id fails at load instead of at the click.
    if (platform::Store::PriceText(handler().productId()).empty())
        throw std::invalid_argument("the store does not sell " + _product);
}

void BuyButton::OnClick() {
    // The store may answer after the button is gone, so this captures the handler and a copy of
    // the actions instead of the button. If Purchase returns false, neither praise nor actions
    // follow.
    const auto grant = [&product = handler(), actions = _onBuySuccess] {
        if (!product.Purchase(true)) return;
        Compliment();
        actions.Invoke();
    };
    platform::Store::Purchase(handler().productId(), [grant](platform::PurchaseResult result) {
        if (result == platform::PurchaseResult::Completed) return grant();
        engine::Log::Info("A purchase failed: {}", engine::EnumName(result));
    });
}

void BuyButton::UpdatePrice() {
    if (_price) _price->SetPlainText(platform::Store::PriceText(handler().productId()));
}

}  // namespace nebrix
