#pragma once

#include "engine/scene/action_list.h"
#include "game/core/controls/base_button_listener.h"

namespace engine {
class Label;
}

namespace nebrix {

class BuyHandler;

/// Sells one product through the store. A purchase that completes is granted once, whatever has become of the button.
class BuyButton final : public BaseButtonListener {
public:
    /// Praises a purchase over the top bar and the screens, unless that is being done already.
    static void Compliment();
    /// The same in front of everything on that canvas.
    static void Compliment(engine::Node& canvas);

    void Describe(engine::Fields& fields) override;

    /// By its name in the product catalogue.
    void SetProduct(std::string name);
    BuyHandler& handler() const;

private:
    void AfterLoad() override;
    void OnCreate() override { UpdatePrice(); }
    void OnClick() override;
    void UpdatePrice();

    std::string _product;
    engine::Ref<engine::Label> _price;
    engine::ActionList _onBuySuccess;
};

}  // namespace nebrix
