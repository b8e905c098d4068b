#pragma once

#include "game/core/windows/base_popup.h"
#include "game/services/shop/gift/iap_gift_controller.h"
#include "game/services/soft_link.h"

namespace nebrix {

class IAPWindow;
class VIPPromoWindow;

/// The places in the shop that it can open at.
enum class IAPItemType : uint8_t {
    VIPPack,
    TornadoSkinPack,
    FireSkinPack,
    NightStormSkinPack,
    DinoLocationPack,
    SmallBoostersPack,
    LargeBoostersPack,
    Gems,
    Zints,
    Gift,
    ApocalypseLocationPack,
};

/// The shop's windows, each made on first use and kept on the overlay canvas.
struct IAPWindowFactory {
    HardLink<IAPWindow> window;
    HardLink<VIPPromoWindow> vipPromoWindow;
    HardLink<BasePopup> noADSPromoWindow;
    HardLink<BasePopup> vipDailyWindow;

    void Describe(engine::Fields& fields);
};

/// The shop service: every way into the shop, its promos and its gift. It lives in the ContextHUB.
class IAPContext final : public engine::Object {
public:
    /// Null until late in the boot.
    static IAPContext* TryGet();
    /// The VIP skin's id once the package is bought, and until then one that no skin has.
    static int GetVIPSkinID();

    IAPContext(engine::Node& rootCanvas, IAPWindowFactory windowFactory);
    void Init();

    /// These do nothing while the shop is open.
    void Show() { ShowOnItem(IAPItemType::VIPPack); }
    void ShowOnItem(IAPItemType item);
    void Hide();
    void ShowVIPPromo() { ShowVIPPromo(true); }
    void ShowNoADSPromo();

    IAPGiftController& gift() { return _giftController; }
    IAPGiftModel::StateType GetCurrentGiftState() { return _giftController.model().currentState; }
    void ToNextDayVIP_TestTool();

private:
    template <class Window>
    Window& BringToFront(HardLink<Window>& link);
    void ShowVIPPromo(bool interactableFade);
    void ShowVIPDailyWindow();
    void CloseWindows();
    void OnLoadScene();

    engine::Ref<engine::Node> _rootCanvas;
    IAPWindowFactory _windowFactory;
    IAPGiftController _giftController;
};

}  // namespace nebrix
