/*
 * Loads the "Platform/Store" asset as a record of one page and a map of products, each with a
 * price, title and icon, and treats all these fields as required.
 */
#include "platform/desktop/store_catalogue.h"

#include "engine/data/asset.h"

namespace platform::desktop {

ENGINE_RECORD(StoreCatalogue);

const StoreCatalogue& StoreCatalogue::Get() {
    return engine::LoadAsset<StoreCatalogue>("Platform/Store");
}

void StoreCatalogue::Describe(engine::Fields& fields) {
    fields.Required("page", page);
    fields.Required("products", products);
}

void StoreCatalogue::Product::Describe(engine::Fields& fields) {
    fields.Required("price", price);
    fields.Required("title", title);
    fields.Required("icon", icon);
}

}  // namespace platform::desktop
