#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// Anything but Completed is the reason for a failure.
enum class PurchaseResult { Completed, Cancelled, ProductUnavailable, StoreUnavailable, AnotherPending };

/// In-app purchases. The desktop store charges nothing; its products are in data/catalogues/Platform/Store.yaml.
class Store {
public:
    /// Empty for a product that the store does not sell.
    static std::string PriceText(std::string_view productId);
    static void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone);
    /// Called with each product whose purchase the store takes back, as after a refund.
    static void SetRefundListener(std::function<void(const std::string& productId)> onRefunded);
};

}  // namespace platform
