/*
 * Offers the VIP package's match through a button on the map and a popup that spends a try to
 * start it. VIPModeUIHandler listens to the package and creates both at the first Refresh that
 * finds something to offer; later calls only bring them up to date. The popup reads its numbers
 * from the same package in UpdateTries and starts the match itself in PlayMode.
 */
#include <array>

#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/data/codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "game/core/scenes/start_game.h"
#include "game/core/windows/base_popup.h"
#include "game/events/event_modes_ui.h"
#include "game/events/golden_fever/zints_game_mode_handler.h"
#include "game/events/menu/event_mode_timer_text.h"
#include "game/events/vip/vip_game_mode_handler.h"
#include "game/match/modes/game_mode_types.h"
#include "game/services/vip/vip_package_handler.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {
namespace {

VIPPackageHandler& Package() {
    return VIPPackageHandler::Instance();
}

/// The tries that are left, the time to the next one, and the button that spends one.
class VIPModePopUp final : public BasePopup {
public:
    void Describe(engine::Fields& fields) override {
        BasePopup::Describe(fields);
        fields.Required("vipModePlayButton", _vipModePlayButton);
        fields.Required("triesCountText", _triesCountText);
        fields.Required("toNextTryTimerRoot", _toNextTryTimerRoot);
        fields.Required("durationText", _durationText);
    }

    // The popup does not follow the number of tries by itself: Refresh calls this after each
    // change that the package reports.
    void UpdateTries() {
        _triesCountText->SetParameter("$", Package().modeTriesCount());
        _vipModePlayButton->SetInteractable(Package().modeTriesCount() > 0);
        // On the package's last day no further try will come, so there is no time to show.
        _toNextTryTimerRoot->SetActive(Package().isActive() && Package().IsHaveNextDay());
    }

private:
    void OnCreate() override {
        _vipModePlayButton->onClick.Connect(this, &VIPModePopUp::PlayMode);
        Package().onTimeToNextDay.Connect(_durationText.get(), &EventModeTimerText::SetValue);
    }

    void PlayMode() {
        // Switched off first, so that a second press does not spend another try while the match is
        // being started.
        _vipModePlayButton->SetInteractable(false);
        // The try is spent before the match starts, not when it ends.
        Package().ReduceModeTry();
        const std::array modes{GameModeTypes::EventVIPCastle, GameModeTypes::EventVIPTown};
        // Castle or town is drawn anew for each match. The match runs under the VIP code, but its
        // location and scene come from the golden-fever variant found for that code.
        const GameModeTypes mode = engine::Dice().Pick(modes);
        const ZintsGameModeParameters& parameters = VIPGameModeHandler::GetVIPModeParameters(mode);
        StartGame::StartVIPMode(parameters.locationData(), mode, BuildIndex(parameters.sceneId));
    }

    engine::Ref<engine::Button> _vipModePlayButton;
    engine::Ref<engine::Label> _triesCountText;
    engine::Ref<engine::Node> _toNextTryTimerRoot;
    engine::Ref<EventModeTimerText> _durationText;
};

/// Keeps the VIP match's button on the map for as long as the player has a try.
class VIPModeUIHandler final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("events", _events);
        fields.Required("popUpParent", _popUpParent);
        fields.Required("openPopUpButton", _buttonTemplate);
        fields.Required("popUp", _popUpTemplate);
    }

private:
    void OnStart() override {
        // The signals can share one handler because Refresh reads the package's whole state again
        // and does not care which change called it.
        for (auto* change : {&Package().onPurchase, &Package().onNextDay, &Package().onLastDay, &Package().onWithdrawn})
            change->Connect(this, &VIPModeUIHandler::Refresh);
        // Covers a package that was already bought before this component started, for which no
        // signal may come.
        Refresh();
    }

    /// The button shows while a try is left; an ended package keeps it until the last one is spent.
    void Refresh() {
        // An ended package with 2 tries left still gets its button after a restart, and one with
        // none gets nothing. An active package without tries passes as well: its button is made
        // and hidden below, ready for the next day.
        if (!_popUp && Package().isPurchased() && (Package().isActive() || Package().modeTriesCount() > 0))
            InitVIPMode();
        if (!_popUp) return;
        _popUp->UpdateTries();
        const bool isTryLeft = Package().modeTriesCount() > 0;
        _button->node().SetActive(isTryLeft);
        if (!isTryLeft) _popUp->Hide();
    }

    // Runs once, as Refresh calls it only while there is no popup. Until then no button place on
    // the map is taken.
    void InitVIPMode() {
        _popUp = _popUpTemplate.Instantiate(*_popUpParent);
        UIOverlaysController::OfScene().Add(_popUp->node());
        _button = _buttonTemplate.Instantiate(_events->FreeButtonPlace());
        _button->onClick.Connect(this, [this] { _popUp->Show(); });
    }

    engine::Ref<EventModesUI> _events;
    engine::Ref<engine::Node> _popUpParent;
    engine::Template<engine::Button> _buttonTemplate;
    engine::Template<VIPModePopUp> _popUpTemplate;
    engine::Ref<VIPModePopUp> _popUp;
    engine::Ref<engine::Button> _button;
};

}  // namespace

ENGINE_COMPONENT(VIPModePopUp);
ENGINE_COMPONENT(VIPModeUIHandler);

}  // namespace nebrix
