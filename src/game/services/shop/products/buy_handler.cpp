#include "game/services/shop/products/buy_handler.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/base/log.h"
#include "engine/data/asset.h"
#include "game/boosters/boosters_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/game_energy.h"
#include "game/services/shop/products/purchase_grant.h"
#include "game/services/vip/vip_package_handler.h"

namespace nebrix {

struct ProductCatalogue final : engine::Record {
    engine::OrderedMap<std::string, std::unique_ptr<BuyHandler>> products;

    void Describe(engine::Fields& fields) override { fields.Required("products", products); }
    void AfterLoad() override {
        for (auto& [name, handler] : products) handler->_name = name;
    }
};
ENGINE_RECORD(ProductCatalogue);

namespace {

const ProductCatalogue& Catalogue() {
    return engine::LoadAsset<ProductCatalogue>("IAP/Products");
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// Some purchase not yet taken back noted a grant that `gave` holds true for. The one being taken back has left the
/// ledger already; other purchases of the same product have not. Those under `otherThanProductId` do not count.
bool IsGivenByHeldPurchase(const std::function<bool(const PurchaseGrant&)>& gave,
                           std::string_view otherThanProductId = {}) {
    for (const auto& [name, handler] : Catalogue().products) {
        if (handler->productId().empty() || handler->productId() == otherThanProductId) continue;
        if (std::ranges::any_of(PurchaseLedger::Load(handler->productId()), gave)) return true;
    }
    return false;
}

void TakeBack(const PurchaseGrant& grant, const std::string& productId) {
    // What has been spent since cannot come back: the balance goes down to nothing at most.
    Money::hardMoney().Spend(std::min(grant.gems, Money::hardMoney().count()));
    Money::softMoney().Spend(std::min(grant.coins, Money::softMoney().count()));
    for (const auto& [type, count] : grant.boosters) {
        BoostersController::SetBoosterCount(type, std::max(BoostersController::GetBoostersCount(type) - count, 0));
    }
    for (const BoosterType type : grant.unlocked) {
        if (!BoostersController::IsBoosterOpenedForGood(type) && !BuyHandler::IsHeldByPurchase(type))
            BoostersController::CloseBooster(type);
    }
    for (const std::string& content : grant.content) {
        BuyHandler& handler = BuyHandler::Named(content);
        if (handler.IsEarned()) continue;
        if (BuyHandler::IsHeldByPurchase(content, productId))
            VIPPackageHandler::Instance().OnRefundLeft(content, productId);
        else
            handler.Withdraw();
    }
    for (const auto& [content, levels] : grant.skinLevels) BuyHandler::Named(content).TakeBackLevels(levels);
    if (grant.maxEnergyBefore) GameEnergy::TakeBackMaxEnergy(*grant.maxEnergyBefore);
}

}  // namespace

BuyHandler& BuyHandler::Named(std::string_view name) {
    const auto* handler = Catalogue().products.Find(name);
    if (!handler) throw std::invalid_argument(fmt::format("there is no product '{}'", name));
    return **handler;
}

void BuyHandler::Refund(const std::string& productId) {
    std::optional<PurchaseGrant> grant = PurchaseLedger::TakeLast(productId);
    // Bought again and not taken back, the product stays bought.
    const bool isStillHeld = !PurchaseLedger::Load(productId).empty();
    // Products that share the id, such as a location and the pack that holds it, keep their own records.
    for (const auto& [name, handler] : Catalogue().products) {
        if (handler->productId() != productId || !handler->IsPurchased()) continue;
        // Made before purchases noted their grants, it takes back its content only: nothing tells which kinds of
        // booster it opened, and the game's earlier versions opened every kind to every player.
        if (!grant) grant = PurchaseGrant{.content = handler->OlderContent()};
        if (!isStillHeld) handler->ForgetPurchase();
    }
    if (!grant) return;
    engine::Log::Info("A purchase was refunded: {}", productId);
    TakeBack(*grant, productId);
}

bool BuyHandler::IsHeldByPurchase(const std::string& content, std::string_view refundedProductId,
                                  std::string_view otherThanProductId) {
    const auto gaveContent = [&](const PurchaseGrant& grant) { return Contains(grant.content, content); };
    if (IsGivenByHeldPurchase(gaveContent, otherThanProductId)) return true;
    // Bought before purchases noted their grants, and not taken back.
    for (const auto& [name, handler] : Catalogue().products) {
        const std::string& productId = handler->productId();
        if (productId.empty() || productId == refundedProductId || productId == otherThanProductId ||
            !PurchaseLedger::Load(productId).empty())
            continue;
        if (handler->IsPurchased() && Contains(handler->OlderContent(), content)) return true;
    }
    return false;
}

bool BuyHandler::IsHeldByPurchase(BoosterType type) {
    return IsGivenByHeldPurchase(
        [type](const PurchaseGrant& grant) { return std::ranges::find(grant.unlocked, type) != grant.unlocked.end(); });
}

void BuyHandler::NoteGiven() const {
    if (!IsOwned() || IsHeldByPurchase(name())) PurchaseGrant::NoteContent(name());
}

bool BuyHandler::Purchase(bool markAsPurchased) {
    const auto grant = [this, markAsPurchased] { return Grant(markAsPurchased); };
    if (!(markAsPurchased ? PurchaseLedger::Record(_productId, grant) : grant())) return false;
    onBuySuccess.Emit();
    return true;
}

}  // namespace nebrix
