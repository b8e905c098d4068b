#include "game/services/shop/products/buy_handler.h"

#include "engine/base/log.h"
#include "engine/data/asset.h"

namespace nebrix {
namespace {

struct ProductCatalogue final : engine::Record {
    engine::OrderedMap<std::string, std::unique_ptr<BuyHandler>> products;

    void Describe(engine::Fields& fields) override { fields.Required("products", products); }
};
ENGINE_RECORD(ProductCatalogue);

}  // namespace

BuyHandler& BuyHandler::Named(std::string_view name) {
    const auto* handler = engine::LoadAsset<ProductCatalogue>("IAP/Products").products.Find(name);
    if (!handler) throw std::invalid_argument(fmt::format("there is no product '{}'", name));
    return **handler;
}

void BuyHandler::Refund(const std::string& productId) {
    for (const auto& [name, handler] : engine::LoadAsset<ProductCatalogue>("IAP/Products").products) {
        if (handler->productId() != productId || !handler->IsPurchased()) continue;
        engine::Log::Info("A purchase was refunded: {}", name);
        handler->ForgetPurchase();
        handler->Withdraw();
    }
}

bool BuyHandler::Purchase(bool markAsPurchased) {
    if (!Grant(markAsPurchased)) return false;
    onBuySuccess.Emit();
    return true;
}

}  // namespace nebrix
