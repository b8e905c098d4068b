/*
 * Simulates a store: a purchase is confirmed or cancelled on a sheet, and refunds are reported to
 * one listener. Refunds wait as lines of text in the service state until the game acknowledges
 * them by id. Setting a listener delivers all those still waiting, so the same refund can arrive
 * more than once before it is acknowledged.
 */
#include "platform/store.h"

#include <sstream>

#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"
#include "platform/desktop/store_catalogue.h"

namespace platform {
namespace {

using desktop::StoreCatalogue;

/// The refunds that the game has yet to acknowledge, a line each: the id, a space, the product.
constexpr std::string_view kRefundsKey = "store/refunds";
// The last id given out, kept apart from the list because acknowledged refunds leave the list and
// their ids must not come back.
constexpr std::string_view kLastRefundKey = "store/lastRefund";

class PurchaseSheet final : public desktop::Sheet {
public:
    void Describe(engine::Fields& fields) override {
        Sheet::Describe(fields);
        fields.Required("icon", _icon);
        fields.Required("title", _title);
        fields.Required("price", _price);
    }

    void Present(const StoreCatalogue::Product& product) {
        _icon->SetSprite(product.icon);
        _title->SetTerm(product.title);
        _price->SetPlainText(product.price);
    }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _price;
};
ENGINE_COMPONENT(PurchaseSheet);

std::function<void(const Refund&)>& RefundListener() {
    static std::function<void(const Refund&)> listener;
    return listener;
}

/// A damaged line is dropped.
std::vector<Refund> UnacknowledgedRefunds() {
    std::vector<Refund> refunds;
    std::istringstream lines(desktop::ServiceState().GetString(kRefundsKey));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Refund refund;
        // The line "7 coins" gives id 7 and product "coins". Reading stops at white space, so the
        // format relies on product ids without any. A line with no number or no product fails
        // here.
        if (fields >> refund.id >> refund.productId) refunds.push_back(std::move(refund));
    }
    return refunds;
}

void KeepUnacknowledged(const std::vector<Refund>& refunds) {
    std::string lines;
    for (const Refund& refund : refunds) lines += fmt::format("{} {}\n", refund.id, refund.productId);
    desktop::ServiceState().SetString(kRefundsKey, lines);
}

void Deliver(Refund refund) {
    engine::Runner::Later([refund = std::move(refund)] {
        // The listener is looked up when the call runs, not when it is queued. With none set the
        // refund is not lost, since it stays in the stored list for the next SetRefundListener.
        if (RefundListener()) RefundListener()(refund);
    });
}

void Confirm(const std::string& productId, const std::function<void(PurchaseResult)>& onDone) {
    static engine::Ref<PurchaseSheet> sheet;
    const StoreCatalogue::Product* product = StoreCatalogue::Get().products.Find(productId);
    if (!product) return onDone(PurchaseResult::ProductUnavailable);
    // Only one purchase can be on screen. A second one is turned away at once and the open sheet
    // is left alone.
    if (sheet) return onDone(PurchaseResult::AnotherPending);

    sheet = desktop::Sheet::Open<PurchaseSheet>("purchase", [onDone](bool confirmed) {
        onDone(confirmed ? PurchaseResult::Completed : PurchaseResult::Cancelled);
    });
    sheet->Present(*product);
}

}  // namespace

std::string Store::PriceText(std::string_view productId) {
    const StoreCatalogue::Product* product = StoreCatalogue::Get().products.Find(productId);
    // An unknown product has an empty price text.
    return product ? product->price : std::string();
}

void Store::Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) {
    desktop::Answer(desktop::Service::Store, [productId, onDone = std::move(onDone)](bool works) {
        if (works) {
            Confirm(productId, onDone);
        } else {
            // This runs when the service fails or the network is off. A silent store calls onDone
            // with nothing at all.
            onDone(PurchaseResult::StoreUnavailable);
        }
    });
}

void Store::SetRefundListener(std::function<void(const Refund&)> onRefunded) {
    RefundListener() = std::move(onRefunded);
    for (Refund& refund : UnacknowledgedRefunds()) Deliver(std::move(refund));
}

void Store::AcknowledgeRefund(int id) {
    std::vector<Refund> refunds = UnacknowledgedRefunds();
    // An unknown or already acknowledged id removes nothing, and the store is then not written.
    if (std::erase_if(refunds, [id](const Refund& refund) { return refund.id == id; }) > 0) {
        KeepUnacknowledged(refunds);
    }
}

void desktop::RefundPurchase(const std::string& productId) {
    std::vector<Refund> refunds = UnacknowledgedRefunds();
    int id = ServiceState().GetInt(kLastRefundKey);
    // The new id has to lie above both the counter and the waiting refunds: with the counter at 3
    // and a waiting id of 5, the next is 6.
    for (const Refund& refund : refunds) id = std::max(id, refund.id);
    const Refund refund{.id = id + 1, .productId = productId};
    ServiceState().SetInt(kLastRefundKey, refund.id);
    refunds.push_back(refund);
    // The refund is stored before it is delivered, so that AcknowledgeRefund finds it when the
    // listener calls it.
    KeepUnacknowledged(refunds);
    Deliver(refund);
}

}  // namespace platform
