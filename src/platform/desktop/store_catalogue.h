#pragma once

#include <string>

#include "engine/text/localization.h"
#include "engine/ui/sprite.h"

namespace platform::desktop {

/// What the stand-in store knows about the game.
struct StoreCatalogue final : engine::Record {
    struct Product {
        std::string price;
        engine::Term title;
        engine::Sprite icon;

        void Describe(engine::Fields& fields);
    };

    static const StoreCatalogue& Get();
    void Describe(engine::Fields& fields) override;

    /// The web page that a store link opens.
    std::string page;
    engine::OrderedMap<std::string, Product> products;
};

}  // namespace platform::desktop
