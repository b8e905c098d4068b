#include "platform/store.h"

#include "engine/scene/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"
#include "platform/desktop/store_catalogue.h"

namespace platform {
namespace {

using desktop::StoreCatalogue;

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

std::function<void(const std::string&)>& RefundListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

void Confirm(const std::string& productId, const std::function<void(PurchaseResult)>& onDone) {
    static engine::Ref<PurchaseSheet> sheet;
    const StoreCatalogue::Product* product = StoreCatalogue::Get().products.Find(productId);
    if (!product) return onDone(PurchaseResult::ProductUnavailable);
    if (sheet) return onDone(PurchaseResult::AnotherPending);

    sheet = desktop::Sheet::Open<PurchaseSheet>("purchase", [onDone](bool confirmed) {
        onDone(confirmed ? PurchaseResult::Completed : PurchaseResult::Cancelled);
    });
    sheet->Present(*product);
}

}  // namespace

std::string Store::PriceText(std::string_view productId) {
    const StoreCatalogue::Product* product = StoreCatalogue::Get().products.Find(productId);
    return product ? product->price : std::string();
}

void Store::Purchase(const std::string& productId, std::function<void(PurchaseResult)> onDone) {
    desktop::Answer(desktop::Service::Store, [productId, onDone = std::move(onDone)](bool works) {
        if (works) {
            Confirm(productId, onDone);
        } else {
            onDone(PurchaseResult::StoreUnavailable);
        }
    });
}

void Store::SetRefundListener(std::function<void(const std::string& productId)> onRefunded) {
    RefundListener() = std::move(onRefunded);
}

void desktop::RefundPurchase(const std::string& productId) {
    engine::Runner::Later([productId] {
        if (RefundListener()) RefundListener()(productId);
    });
}

}  // namespace platform
