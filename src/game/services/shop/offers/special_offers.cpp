/*
 * Greets the player with special offers through the popup stack and shows how long the starter
 * offer's low price lasts. On start a controller asks its subclass whether a greeting is due and,
 * if so, queues Greet with the subclass's priority. The starter greeting leaves a mark through
 * TimeBonusTimer, and the next CheckTime turns that mark into a running countdown. The label and
 * the menu mark read the time left from there, so saved preferences are what links these
 * components.
 */
#include "game/services/shop/offers/special_offers.h"

#include "engine/ui/label.h"
#include "game/core/events/context_hub.h"
#include "game/core/prefs/extentions.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/offers/time_bonus_timer.h"
#include "game/services/shop/products/buy_button.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {

void SpecialOfferController::Describe(engine::Fields& fields) {
    fields.Required("specialOffer", _specialOffer);
    fields.Operation("ShowOffer", this, &SpecialOfferController::ShowOffer);
}

void SpecialOfferController::ShowOffer() {
    UIOverlaysController& overlays = UIOverlaysController::OfScene();
    _specialOffer.GetInstance(overlays.node(), [&](BasePopup& offer) { overlays.Add(offer.node()); }).Show();
}

// The stack may call the greeting later, so WhileAlive ties it to this component, which the lambda
// captures by pointer.
void SpecialOfferController::OnStart() {
    PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
    if (TakeDueLevel() && popUps)
        popUps->AddPopUpToTempStack({priority(), engine::WhileAlive(this, [this] { Greet(); })});
}

namespace {

class SpecialOfferIapController final : public SpecialOfferController {
    // CheckTime comes first so that a mark left by an earlier greeting starts its countdown. The
    // purchase test precedes the level test, so an owner of the starter pack uses up no level.
    bool TakeDueLevel() const override {
        TimeBonusTimer::CheckTime(false);
        return !Extentions::IsStartIAPPurchased() && Extentions::IsShowSpecialStartIAP();
    }

    PopUpPriority priority() const override { return PopUpPriority::SpecialOfferINap; }

    void Greet() override {
        // Marked before the popup appears, so that a StarterIapTime enabled by it finds the mark
        // and starts the countdown.
        TimeBonusTimer::MarkOfferShown();
        ShowOffer();
    }
};
ENGINE_COMPONENT(SpecialOfferIapController);

class SpecialOfferNoAdsController final : public SpecialOfferController {
    bool TakeDueLevel() const override { return !GameADS::isNoAds() && Extentions::IsShowSpecialNoAdsIAP(); }
    PopUpPriority priority() const override { return PopUpPriority::SpecialOfferNoAds; }
};
ENGINE_COMPONENT(SpecialOfferNoAdsController);

/// The starter offer's countdown, in the Label on its node. At zero the pack goes up to its full price.
class StarterIapTime final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("pack", _pack);
        fields.Required("fullPriceProduct", _fullPriceProduct);
        fields.Required("discountIco", _discountIco);
        fields.Required("timerIco", _timerIco);
    }

private:
    void OnEnable() override { StartRoutine(CountDown()); }

    engine::Routine CountDown() {
        TimeBonusTimer::CheckTime(false);
        // The time left is read afresh on each pass, so late wake-ups do not add up. With 1 hour,
        // 5 minutes and 9 seconds left the label reads 1:05:09.
        for (auto left = TimeBonusTimer::TimeLeft(); left > engine::TimeSpan(); left = TimeBonusTimer::TimeLeft()) {
            node().Require<engine::Label>().SetText(
                engine::Format("{0}:{1:00}:{2:00}", left.hours(), left.minutes(), left.seconds()));
            co_await engine::Seconds(1);
        }
        _pack->SetProduct(_fullPriceProduct);
        _discountIco->SetActive(false);
        _timerIco->SetActive(false);
    }

    engine::Ref<BuyButton> _pack;
    std::string _fullPriceProduct;
    engine::Ref<engine::Node> _discountIco;
    engine::Ref<engine::Node> _timerIco;
};
ENGINE_COMPONENT(StarterIapTime);

/// A mark in the menu that stays only while the starter offer's countdown runs.
class IapWarningIcoController final : public engine::Component {
    void OnStart() override { StartRoutine(Watch()); }

    engine::Routine Watch() {
        // The offer may yet greet the player on this visit.
        co_await engine::Seconds(0.2f);
        while (TimeBonusTimer::TimeLeft() > engine::TimeSpan() && !Extentions::IsStartIAPPurchased())
            co_await engine::Seconds(3);
        node().SetActive(false);
    }
};
ENGINE_COMPONENT(IapWarningIcoController);

}  // namespace
}  // namespace nebrix
