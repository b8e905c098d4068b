#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/data/fields.h"

namespace nebrix {

/// One product of the shop: what it grants, and how its ownership is recorded. Handlers are design data
/// (catalogues/IAP/Products) and last for the process; all that they know of the player lies in the preferences.
class BuyHandler : public engine::Record {
public:
    /// Throws for a name that the catalogue lacks.
    static BuyHandler& Named(std::string_view name);
    /// The store has taken back a purchase of this product: every handler that recorded one withdraws what it gave.
    static void Refund(const std::string& productId);

    engine::Signal<> onBuySuccess;

    void Describe(engine::Fields& fields) override { fields.Optional("productId", _productId); }

    /// Empty for a product that comes only inside a pack.
    const std::string& productId() const { return _productId; }
    /// `markAsPurchased` also records that this very product was bought. False when there was nothing to grant.
    bool Purchase(bool markAsPurchased);
    virtual bool IsPurchased() const { return false; }
    /// The player has what it gives, however they came by it.
    virtual bool IsOwned() const { return IsPurchased(); }
    /// Takes back what it gave, also inside a pack. What is spent as it is used, such as gems, stays spent.
    virtual void Withdraw() {}

private:
    virtual bool Grant(bool markAsPurchased) = 0;
    /// Undoes what `Purchase` with `markAsPurchased` recorded.
    virtual void ForgetPurchase() {}

    std::string _productId;
};

}  // namespace nebrix
