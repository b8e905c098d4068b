/*
 * Provides the shop service, reached through ContextHUB. IAPInitializer builds it on the overlay
 * canvas and starts it; after that, windows open through BringToFront, which makes a window if
 * needed and puts it on top. Two signals also drive it: a VIP purchase can open the daily window,
 * and a loaded scene closes the windows and, on the map, may queue a VIP popup.
 */
#include "game/services/shop/iap_context.h"

#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "game/core/events/context_hub.h"
#include "game/core/scenes/scene_transition.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/core/windows/ui_overlay_canvas.h"
#include "game/economy/energy/game_energy.h"
#include "game/services/shop/refunds.h"
#include "game/services/shop/window/iap_window.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/services/vip/vip_promo.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "game/ui/tutorial/tutorial_pop_ups.h"

namespace nebrix {
namespace {

constexpr std::string_view MAP_SCENE_NAME = "Map";

bool IsOnMap() {
    return engine::Scenes::NameOf(engine::Scenes::currentIndex()) == MAP_SCENE_NAME;
}

class IAPInitializer final : public UIOverlayInitializer {
public:
    void Describe(engine::Fields& fields) override { _windows.Describe(fields); }

    void Init(engine::Node& canvas) override {
        ContextHUB<IAPContext>::Add(std::make_shared<IAPContext>(canvas, _windows)).Init();
        // Its work is done: the context holds its own copy of the window links.
        Destroy();
    }

private:
    IAPWindowFactory _windows;
};
ENGINE_COMPONENT(IAPInitializer);

}  // namespace

void IAPWindowFactory::Describe(engine::Fields& fields) {
    fields.Required("window", window);
    fields.Required("vipPromoWindow", vipPromoWindow);
    fields.Required("noADSPromoWindow", noADSPromoWindow);
    fields.Required("vipDailyWindow", vipDailyWindow);
}

IAPContext* IAPContext::TryGet() {
    return ContextHUB<IAPContext>::TryGet();
}

int IAPContext::GetVIPSkinID() {
    return VIPPackageHandler::Instance().isPurchased() ? VIPPackageHandler::skinId : std::numeric_limits<int>::max();
}

IAPContext::IAPContext(engine::Node& rootCanvas, IAPWindowFactory windowFactory)
    : _rootCanvas(rootCanvas), _windowFactory(std::move(windowFactory)) {}

void IAPContext::Init() {
    _giftController.Init();
    VIPPackageHandler::Instance().Init();
    // Off the map nothing opens now; the daily window is queued at the next map load if a reward
    // is waiting then.
    VIPPackageHandler::Instance().onPurchase.Connect(this, [this] {
        if (IsOnMap()) ShowVIPDailyWindow();
    });
    engine::Scenes::onLoaded().Connect(this, [this](int) { OnLoadScene(); });
    Refunds::Listen();
}

template <class Window>
Window& IAPContext::BringToFront(HardLink<Window>& link) {
    Window& window = link.GetInstance(*_rootCanvas);
    // Repeated on each opening, since another window may have been put in front meanwhile.
    window.node().SetAsLastSibling();
    // The overlays controller may be absent, and then the window only changes its place among its
    // siblings.
    if (auto* overlays = engine::World::Find<UIOverlaysController>()) overlays->Add(window.node());
    return window;
}

void IAPContext::ShowOnItem(IAPItemType item) {
    // The refill popup belongs to the top bar, and would cover the shop.
    GameEnergy::CloseEnergyPanel();
    // Checked without creating the window: none made yet, or an inactive one, counts as closed.
    // Asking for Gems while VIPPack shows leaves the shop where it is.
    const IAPWindow* window = _windowFactory.window.TryGetInstance();
    if (!window || !window->node().activeSelf()) BringToFront(_windowFactory.window).ShowOnItem(item);
}

void IAPContext::Hide() {
    if (IAPWindow* window = _windowFactory.window.TryGetInstance()) window->Hide();
}

void IAPContext::ShowVIPPromo(bool interactableFade) {
    // Outside callers pass true through the public overload; the promo queued on the map passes
    // false.
    BringToFront(_windowFactory.vipPromoWindow).ShowPromo(interactableFade);
}

void IAPContext::ShowNoADSPromo() {
    BringToFront(_windowFactory.noADSPromoWindow).Show();
}

void IAPContext::ShowVIPDailyWindow() {
    BringToFront(_windowFactory.vipDailyWindow).Show();
}

void IAPContext::ToNextDayVIP_TestTool() {
    VIPPackageHandler& package = VIPPackageHandler::Instance();
    if (!package.isPurchased()) return engine::Log::Error("IAPContext.ToNextDayVIP() - VIP is not purchased!");
    // An unclaimed reward blocks the step, so that the day does not advance with its reward still
    // waiting.
    if (package.isHaveDailyReward())
        return engine::Log::Error("IAPContext.ToNextDayVIP() - Actual daily reward is not claimed!");
    package.OnNextDay();
}

void IAPContext::CloseWindows() {
    // TryGetInstance keeps this from making a window merely to hide it.
    const auto close = [](auto& link) {
        if (auto* window = link.TryGetInstance()) window->Hide();
    };
    close(_windowFactory.window);
    close(_windowFactory.vipPromoWindow);
    close(_windowFactory.noADSPromoWindow);
    close(_windowFactory.vipDailyWindow);
}

void IAPContext::OnLoadScene() {
    // A window belongs to the screen that it opened over, also when that screen gave way without the player, as after
    // a refund: the new scene knows nothing of it.
    CloseWindows();
    PopUpController* popUps = ContextHUB<PopUpController>::TryGet();
    // Without a pop-up queue, or away from the map, closing the windows is all that happens.
    if (!popUps || !IsOnMap()) return;
    // At most one popup is queued per load, and a waiting reward goes before the promo.
    if (VIPPackageHandler::Instance().isHaveDailyReward()) {
        popUps->AddPopUpToTempStack({PopUpPriority::VipDaily, [this] { ShowVIPDailyWindow(); }});
    } else if (VIPPromoController::IsNeedPromo()) {
        // The same promo takes the tutorial's priority while the tutorial wants the offer shown.
        const auto priority =
            TutorialPopUps::IsWanted(TutorialObject::InapOffer) ? PopUpPriority::Tutorial : PopUpPriority::VipButOffer;
        popUps->AddPopUpToTempStack({priority, [this] { ShowVIPPromo(false); }});
    }
}

}  // namespace nebrix
