#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// A purchase that the store has taken back. Each has an id of its own, greater than those of the refunds before it.
struct Refund {
    int id = 0;
    std::string productId;
};

/// Anything but Completed is the reason for a failure.
enum class PurchaseResult { Completed, Cancelled, ProductUnavailable, StoreUnavailable, AnotherPending };

/// In-app purchases. The desktop store charges nothing; its products are in data/catalogues/Platform/Store.yaml.
class Store {
public:
    /// Empty for a product that the store does not sell.
    static std::string PriceText(std::string_view productId);
    static void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone);
    /// Called in a later frame with each refund that the game has yet to acknowledge, in their order: as each comes,
    /// and again at every start, as a store does until the game acknowledges it.
    static void SetRefundListener(std::function<void(const Refund&)> onRefunded);
    /// The game has stored what the refund took back, and never hears of it again.
    static void AcknowledgeRefund(int id);
};

}  // namespace platform
