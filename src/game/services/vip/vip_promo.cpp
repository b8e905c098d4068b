/*
 * Keeps the number of promo showings in the preferences, decides from that count, the package and
 * the player's place in the story whether the promo is due, and fills the window. ShowPromo
 * refreshes the content, shows the window and then counts the showing, which the next decision
 * reads. A purchase or a new day also refreshes the window, through the package's signals.
 */
#include "game/services/vip/vip_promo.h"

#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/controls/fade_button.h"
#include "game/core/events/context_hub.h"
#include "game/core/state/application_controller.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/shop/products/buy_handler.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "game/ui/tutorial/tutorial_pop_ups.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr std::string_view SHOWED_COUNT = "VIPPromoShowedCount";
constexpr int SHOWED_LIMIT = 2;

// Clamped to 0..2, so a stored 3, which CountShowing writes after a showing at the limit, still
// reads as 2 and meets the equality test in IsNeedPromo.
int LoadShowedCount() {
    return std::clamp(platform::Prefs().GetInt(SHOWED_COUNT), 0, SHOWED_LIMIT);
}

}  // namespace

ENGINE_COMPONENT(VIPPromoWindow);

bool VIPPromoController::IsNeedPromo() {
    if (VIPPackageHandler::Instance().isPurchased() || LoadShowedCount() == SHOWED_LIMIT) return false;
    // The tutorial's wish skips the story point below, but neither the purchase check nor the
    // limit above.
    if (TutorialPopUps::IsWanted(TutorialObject::InapOffer) &&
        !ContextHUB<TutorialController>::TryGet()->isPopUpsEnabled())
        return true;

    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    const auto point = LoadShowedCount() == 0
                           ? std::pair(settings.firstShowVIPLocationID, settings.firstShowVIPLevelID)
                           : std::pair(settings.secondShowVIPLocationID, settings.secondShowVIPLevelID);
    // Pairs compare the location first and the level only on a tie, and the point itself is not
    // yet past: for a point of (2, 5), both (2, 6) and (3, 0) pass, while (2, 5) does not.
    return std::pair(MapsDataBase::currentMap, MapsDataBase::currentLevel) > point;
}

void VIPPromoController::CountShowing() {
    platform::Prefs().SetInt(SHOWED_COUNT, LoadShowedCount() + 1);
}

void VIPPromoWindow::Describe(engine::Fields& fields) {
    BasePopup::Describe(fields);
    fields.Required("fadeButton", _fadeButton);
    fields.Required("buyButton", _buyButton);
    fields.Required("dailyHardZintsText", _dailyHardZintsText);
    fields.Required("daysCountText", _daysCountText);
    fields.Required("currentDayText", _currentDayText);
    fields.Required("noADSLabel", _noADSLabel);
    fields.Required("marks", _marks);
    fields.Required("animations", _animations);
}

void VIPPromoWindow::ShowPromo(bool interactableFade) {
    _fadeButton->interactable = interactableFade;
    // A single product can change hands without either signal that OnCreate connects, so the
    // content is brought up to date before each showing.
    Refresh();
    Show();
    DoAnimationExtension::Play(_animations);
    VIPPromoController::CountShowing();
}

void VIPPromoWindow::OnCreate() {
    VIPPackageHandler::Instance().onPurchase.Connect(this, &VIPPromoWindow::Refresh);
    VIPPackageHandler::Instance().onNextDay.Connect(this, &VIPPromoWindow::Refresh);
    Refresh();
}

void VIPPromoWindow::Refresh() {
    const VIPPackageHandler& package = VIPPackageHandler::Instance();
    _buyButton->SetActive(!package.isPurchased());
    _daysCountText->node().SetActive(!package.isPurchased());
    _daysCountText->SetParameter("$", VIPPackageHandler::DAYS_COUNT);
    _currentDayText->node().SetActive(package.isPurchased());
    _currentDayText->SetParameter("$", package.currentDay());
    _dailyHardZintsText->SetText(engine::Format("x{0}", package.LoadPurchasedPackData().everyDayHardZintsCount));
    // A benefit that the player has already, however they came by it, is ticked, and freedom from advertisements is
    // not offered again; the daily gems above count only what was bought by itself.
    _noADSLabel->SetActive(!GameADS::isNoAds());
    // The bought package ticks every product at once; until then each one is ticked by its own
    // ownership.
    for (const auto& [product, marks] : _marks) {
        const bool isTicked = package.isPurchased() || BuyHandler::Named(product).IsOwned();
        for (const auto& mark : marks) mark->SetActive(isTicked);
    }
}

}  // namespace nebrix
