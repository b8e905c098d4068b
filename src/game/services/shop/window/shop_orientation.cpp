#include "engine/host/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/core/prefs/extentions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/products/buy_handlers.h"

// Parts of the shop that take another form by the orientation or by freedom from advertisements.
namespace nebrix {
namespace {

/// Shows one of two forms of a shop object, the one of the screen's shape, as the `landscape` keys of its layouts
/// follow it. The shop is kept between visits, and the screen may turn meanwhile, so it chooses each time the shop
/// shows, and again when the shape changes.
class PortraitIapModeActivator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("landscapeObject", _landscapeObject);
        fields.Required("portraitObject", _portraitObject);
    }

private:
    void OnCreate() override { engine::Screen::onResized().Connect(this, &PortraitIapModeActivator::Choose); }
    void OnEnable() override { Choose(); }

    void Choose() {
        const bool portrait = !engine::Screen::IsLandscape();
        _portraitObject->SetActive(portrait);
        _landscapeObject->SetActive(!portrait);
    }

    engine::Ref<engine::Node> _landscapeObject;
    engine::Ref<engine::Node> _portraitObject;
};
ENGINE_COMPONENT(PortraitIapModeActivator);

/// Moves a piece of a card into another group once the player is free of advertisements, as a refund of that freedom
/// moves it back.
class PortraitChangeIapUnit final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("groupObject", _groupObject);
        fields.Required("iapObject", _iapObject);
        fields.Operation("IsNoAds", this, &PortraitChangeIapUnit::IsNoAds);
    }

private:
    void OnStart() override {
        _placedIn = *_iapObject->parent();
        if (Extentions::IsNoAds() || GameADS::isNoAds()) IsNoAds();
        BuyNoADSHandler::onOnBuyNoADS.Connect(this, &PortraitChangeIapUnit::IsNoAds);
        BuyNoADSHandler::onReturnADS.Connect(this, &PortraitChangeIapUnit::ReturnToPlace);
    }

    void IsNoAds() { _iapObject->SetParent(*_groupObject, engine::Keep::LocalPose); }
    void ReturnToPlace() { _iapObject->SetParent(*_placedIn, engine::Keep::LocalPose); }

    engine::Ref<engine::Node> _groupObject;
    engine::Ref<engine::Node> _iapObject;
    engine::Ref<engine::Node> _placedIn;
};
ENGINE_COMPONENT(PortraitChangeIapUnit);

}  // namespace
}  // namespace nebrix
