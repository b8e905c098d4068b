#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/fields.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

/// One product of the shop: what it grants, and how its ownership is recorded. Handlers are design data
/// (catalogues/IAP/Products) and last for the process; all that they know of the player lies in the preferences.
class BuyHandler : public engine::Record {
public:
    /// Throws for a name that the catalogue lacks.
    static BuyHandler& Named(std::string_view name);
    /// The store has taken back a purchase of this product: what that purchase gave goes, but for content that the
    /// player has another way, by play or by another purchase.
    static void Refund(const std::string& productId);
    /// A purchase that the store could still take back gives the content, the product by that name, or opened the
    /// kind of booster; a refund takes back only what none still gives. A purchase under `refundedProductId`, being
    /// taken back, holds nothing any more; nor, when asked, do those under `otherThanProductId`.
    static bool IsHeldByPurchase(const std::string& content, std::string_view refundedProductId = {},
                                 std::string_view otherThanProductId = {});
    static bool IsHeldByPurchase(BoosterType type);

    engine::Signal<> onBuySuccess;

    void Describe(engine::Fields& fields) override { fields.Optional("productId", _productId); }

    /// Its key in the catalogue.
    const std::string& name() const { return _name; }
    /// Empty for a product that comes only inside a pack.
    const std::string& productId() const { return _productId; }
    /// `markAsPurchased` also records that this very product was bought. False when there was nothing to grant.
    bool Purchase(bool markAsPurchased);
    virtual bool IsPurchased() const { return false; }
    /// The player has what it gives, however they came by it.
    virtual bool IsOwned() const { return IsPurchased(); }
    /// Takes back the content that it gave, also inside a pack.
    virtual void Withdraw() {}
    /// Takes back levels that a purchase raised its content by, which the player keeps, down to none at most.
    virtual void TakeBackLevels(int /*levels*/) {}
    /// The player would have its content without any purchase, through play or a reward.
    virtual bool IsEarned() const { return false; }
    /// Notes that the purchase under way gives this content: the player lacked it, or had it only from purchases that
    /// the store could take back, which then leave it to this one.
    void NoteGiven() const;
    /// The content that a purchase booked before purchases noted their grants may have given.
    virtual std::vector<std::string> OlderContent() const { return {}; }

private:
    friend struct ProductCatalogue;

    virtual bool Grant(bool markAsPurchased) = 0;
    /// Undoes what `Purchase` with `markAsPurchased` recorded.
    virtual void ForgetPurchase() {}

    std::string _name;
    std::string _productId;
};

}  // namespace nebrix
