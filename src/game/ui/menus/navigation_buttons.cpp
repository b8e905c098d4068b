// The buttons that open a screen over a menu.

#include "engine/data/codecs.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/ui/booster_view_state.h"
#include "game/boosters/ui/menu/boosters_menu.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/scenes/build_scenes.h"
#include "game/economy/currencies/money.h"
#include "game/services/soft_link.h"
#include "game/ui/menus/dzen_menu.h"
#include "game/ui/menus/skins_menu_context.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "game/ui/settings/settings_controller.h"

namespace nebrix {
namespace {

// Shares the route from a press to its screen: the link yields the instance under the scene's
// overlay controller, and the derived OnClick then calls that screen's own opening method.
class OpenOverlayMenuButton : public BaseButtonListener {
protected:
    /// The link's screen, which at its creation is initialised and registered as an overlay.
    template <class Menu>
    static Menu& GetOverlay(HardLink<Menu>& link, const typename HardLink<Menu>::Initializer& initialize = {}) {
        UIOverlaysController& overlayController = UIOverlaysController::OfScene();
        // The callback is for a newly made screen, so later presses do not add the same overlay
        // again. An empty `initialize` tests false and is skipped; a given one runs before the
        // screen is registered.
        return link.GetInstance(overlayController.node(), [&](Menu& menu) {
            if (initialize) initialize(menu);
            overlayController.Add(menu.node());
        });
    }
};

class OpenDzenMenu final : public OpenOverlayMenuButton {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("dzenMenuLink", _dzenMenuLink);
        OpenOverlayMenuButton::Describe(fields);
    }

private:
    void OnClick() override { GetOverlay(_dzenMenuLink).Show(); }

    HardLink<DzenMenu> _dzenMenuLink;
};

class OpenSettingButton final : public OpenOverlayMenuButton {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("settingsLink", _settingsLink);
        // Optional: the flag stays false when the data leaves it out.
        fields.Optional("isStartScene", _isStartScene);
        OpenOverlayMenuButton::Describe(fields);
    }

private:
    void OnClick() override {
        // The flag reaches the settings only at their creation; later presses just open the same
        // instance.
        GetOverlay(_settingsLink, [this](SettingsController& settings) {
            settings.Initialize(_isStartScene);
        }).OpenMenu();
    }

    HardLink<SettingsController> _settingsLink;
    bool _isStartScene = false;
};

// Both conditions count: a booster that is still locked is not new, although the player has not
// seen it.
bool IsNewBooster(BoosterType type) {
    return BoostersController::IsBoosterOpened(type) && BoostersController::IsBoosterNeverSeenSinceUnlocked(type);
}

/// Wears a badge for a new booster, or else for an upgrade that the player can pay.
class OpenBoostersMenuButton final : public OpenOverlayMenuButton {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("boostersMenuLink", _boostersMenuLink);
        fields.Required("levelUpIcon", _levelUpIcon);
        fields.Required("attentionIcon", _attentionIcon);
        OpenOverlayMenuButton::Describe(fields);
    }

private:
    void OnCreate() override {
        // The generic parameter accepts whatever argument each signal carries and drops it, so one
        // lambda serves them all. Either currency's count, the chosen set or a booster's level can
        // change whether an upgrade is affordable.
        const auto update = [this](auto) { UpdateLevelUpIcon(); };
        Money::softMoney().onUpdateCount.Connect(this, update);
        Money::hardMoney().onUpdateCount.Connect(this, update);
        BoostersController::boosterSelected().Connect(this, update);
        BoostersController::boosterUnselected().Connect(this, update);
        BoostersController::boosterUpgraded().Connect(this, update);
    }

    void OnEnable() override {
        // Must be settled before UpdateLevelUpIcon, which reads this icon's state to decide
        // whether it may act.
        _attentionIcon->SetActive(std::ranges::any_of(BoostersController::boostersTypes(), IsNewBooster));
        UpdateLevelUpIcon();
    }

    void OnClick() override {
        GetOverlay(_boostersMenuLink, [](BoostersMenu& menu) {
            menu.Initialize(UIOverlaysController::OfScene());
        }).Show();
        // Runs after Show, so the menu opens while the new boosters still count as new. Marking
        // them seen keeps the badge from returning at the next enabling.
        for (const BoosterType type : BoostersController::boostersTypes()) {
            if (IsNewBooster(type)) BoostersController::OnBoosterSeenSinceUnlocked(type);
        }
        // From here on this badge no longer holds UpdateLevelUpIcon back.
        _attentionIcon->SetActive(false);
    }

    void UpdateLevelUpIcon() {
        // The badge for a new booster takes precedence: while it shows, the upgrade icon is left
        // as it is.
        if (_attentionIcon->activeSelf()) return;
        // Looks at the chosen boosters only, so an affordable upgrade of an unchosen one shows
        // nothing. With none chosen, any_of gives false and the icon goes off.
        _levelUpIcon->SetActive(std::ranges::any_of(BoostersController::chosenBoostersList(), IsUpgradeAffordable));
    }

    HardLink<BoostersMenu> _boostersMenuLink;
    engine::Ref<engine::Node> _levelUpIcon;
    engine::Ref<engine::Node> _attentionIcon;
};

// Takes its screen from the scene's SkinsMenuContext instead of a link of its own. In a scene
// without one, a press does nothing.
class OpenSkinsMenuButton final : public BaseButtonListener {
    void OnClick() override {
        if (SkinsMenuContext* skins = SkinsMenuContext::OfScene()) skins->GetMenu().Show();
    }
};

ENGINE_COMPONENT(OpenDzenMenu);
ENGINE_COMPONENT(OpenSettingButton);
ENGINE_COMPONENT(OpenBoostersMenuButton);
ENGINE_COMPONENT(OpenSkinsMenuButton);

}  // namespace

}  // namespace nebrix
