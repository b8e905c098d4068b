/*
 * Runs an event's popup: when it may appear, which of its buttons shows, and how taps reach
 * EventModeUIHandler. Greet waits for a turn among the tutorials or other popups, while Show opens
 * at once. The handler pushes the countdowns and the finished state in, and hears of the closing
 * through onHide. Init has to come before the first Show, because the buttons are chosen from the
 * handler's cooldown state.
 */
#include "game/events/menu/event_mode_pop_up.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/core/controls/fade_button.h"
#include "game/core/events/context_hub.h"
#include "game/core/windows/pop_up_controller.h"
#include "game/economy/currencies/money.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/menu/event_mode_timer_text.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "game/ui/tutorial/tutorial_data.h"
#include "game/ui/tutorial/tutorial_pop_ups.h"

namespace nebrix {
namespace {

/// Shows the face that fits the player's gems, and the price on both.
class SkipEventCooldownButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("active", _active);
        fields.Required("inactive", _inactive);
        fields.Required("priceLabels", _priceLabels);
    }

private:
    void OnCreate() override {
        // Only the balance is watched. A price that changed in the meantime is picked up at the
        // next balance change or the next OnEnable.
        Money::hardMoney().onUpdateCount.Connect(this, [this](int) { Refresh(); });
    }
    void OnDisable() override { engine::Log::Info("SkipEventCooldownButton.Hide()"); }

    void OnEnable() override {
        engine::Log::Info("SkipEventCooldownButton.Show()");
        Refresh();
    }

    void Refresh() {
        const int price = EventModeUIHandler::SkipCooldownPrice();
        const bool isAffordable = Money::hardMoney().CheckIsHave(price);
        _active->SetActive(isAffordable);
        _inactive->SetActive(!isAffordable);
        for (const auto& label : _priceLabels) label->SetText(engine::ToText(price));
    }

    engine::Ref<engine::Node> _active;
    engine::Ref<engine::Node> _inactive;
    std::vector<engine::Ref<engine::Label>> _priceLabels;
};

}  // namespace

ENGINE_COMPONENT(EventModePopUp);
ENGINE_COMPONENT(SkipEventCooldownButton);

void EventModePopUp::Describe(engine::Fields& fields) {
    fields.Required("playEventMode", _playEventMode);
    fields.Required("skipCooldownButton", _skipCooldownButton);
    fields.Required("cooldownTextObject", _cooldownTextObject);
    fields.Required("durationTextObject", _durationTextObject);
    fields.Required("eventOverText", _eventOverText);
    fields.Required("fadeButton", _fadeButton);
    fields.Required("inPopUpTimerLabel", _inPopUpTimerLabel);
    fields.Required("inPopUpTimer", _inPopUpTimer);
    fields.Required("cooldownText", _cooldownText);
    fields.Required("titleText", _titleText);
    fields.Required("descriptionText", _descriptionText);
    fields.Required("toNextEventTerm", _toNextEventTerm);
    fields.Operation("Hide", this, &EventModePopUp::Hide);
    fields.Operation("Play", this, &EventModePopUp::Play);
    fields.Operation("SkipCooldownForHard", this, &EventModePopUp::SkipCooldownForHard);
}

void EventModePopUp::Init(EventModeUIHandler& handler) {
    _handler = handler;
    _titleText->SetTerm(handler.parameters().popUpTitleTerm);
    _descriptionText->SetTerm(handler.parameters().popUpDescriptionTerm);
    UIOverlaysController::OfScene().Add(node());
}

// A wanted tutorial takes precedence over the ordinary popup stack. With neither a wanted tutorial
// nor a PopUpController nothing is queued, and the popup stays closed until Show is called
// directly.
void EventModePopUp::Greet(bool interactableFade) {
    // The queue may run this much later, so the callback is tied to the popup's lifetime.
    const auto open = engine::WhileAlive(this, [this, interactableFade] { Show(interactableFade); });
    if (TutorialPopUps::IsWanted(TutorialObject::EventPopUp)) {
        TutorialPopUps::Queue(TutorialObject::EventPopUp, open);
    } else if (PopUpController* popUps = ContextHUB<PopUpController>::TryGet()) {
        popUps->AddPopUpToTempStack({PopUpPriority::Event, open});
    }
}

void EventModePopUp::Show(bool interactableFade) {
    // A call while the popup is open changes nothing, so the fade setting of the call that opened
    // it stays in force.
    if (node().activeSelf()) return;
    _fadeButton->interactable = interactableFade;
    node().SetAsLastSibling();
    node().SetActive(true);
    // Chosen anew at each opening, as a subclass's HasMatchToOffer may answer differently by then.
    // OnShown follows, so overrides find the buttons already set.
    UpdateButtons();
    OnShown();
}

// The early return limits onHide to one emission per closing. The handler's last look relies on
// that signal to end the event.
void EventModePopUp::Hide() {
    if (!node().activeSelf()) return;
    node().SetActive(false);
    onHide.Emit();
}

void EventModePopUp::ToEventCompleteState() {
    _isComplete = true;
    _inPopUpTimerLabel->SetTerm(_toNextEventTerm);
    UpdateButtons();
}

void EventModePopUp::HideDurationTimer() {
    _durationTextObject->SetActive(false);
    _eventOverText->SetActive(true);
}

// Play and skip exclude each other: an offered match shows play outside the cooldown, and skip
// with its countdown during it. Once complete, all three nodes are hidden whatever the cooldown
// says.
void EventModePopUp::UpdateButtons() {
    const bool isOffered = !_isComplete && HasMatchToOffer();
    const bool isCooldown = _handler->IsCooldown();
    _playEventMode->SetActive(isOffered && !isCooldown);
    _skipCooldownButton->SetActive(isOffered && isCooldown);
    _cooldownTextObject->SetActive(isOffered && isCooldown);
}

void EventModePopUp::SetDuration(engine::TimeSpan left) {
    _inPopUpTimer->SetValue(left);
}

void EventModePopUp::SetCooldown(engine::TimeSpan left) {
    _cooldownText->SetValue(left);
}

// The flag is set before the handler is called, so a second tap cannot start a second match. It is
// not cleared again.
void EventModePopUp::Play() {
    if (!std::exchange(_isPlaying, true)) _handler->OnPlayEvent();
}

// Shares its flag with Play, so only one of the two can start a match. A refused purchase leaves
// the flag false, and the player can try again.
void EventModePopUp::SkipCooldownForHard() {
    if (!_isPlaying) _isPlaying = _handler->SkipCooldownForHard();
}

}  // namespace nebrix
