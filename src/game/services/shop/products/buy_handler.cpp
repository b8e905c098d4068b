#include "game/services/shop/products/buy_handler.h"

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

bool BuyHandler::Purchase(bool markAsPurchased) {
    if (!Grant(markAsPurchased)) return false;
    onBuySuccess.Emit();
    return true;
}

}  // namespace nebrix
