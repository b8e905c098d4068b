#pragma once

#include "engine/base/date_time.h"
#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class EventModeTimerText;
class EventModeUIHandler;
class FadeButton;

/// An event's popup on the map: the time left, and the button that plays or, during the cooldown, skips it for gems.
class EventModePopUp : public engine::Component {
public:
    engine::Signal<> onHide;

    void Describe(engine::Fields& fields) override;

    void Init(EventModeUIHandler& handler);
    /// Asks to be the window that greets the player.
    void Greet(bool interactableFade);
    void Show(bool interactableFade);
    void Hide();

    /// No further match is offered, for good.
    void ToEventCompleteState();
    void HideDurationTimer();
    void UpdateButtons();
    void SetDuration(engine::TimeSpan left);
    void SetCooldown(engine::TimeSpan left);

protected:
    EventModeUIHandler& handler() const { return *_handler; }

    virtual void OnShown() {}
    virtual bool HasMatchToOffer() const { return true; }

private:
    void Play();
    void SkipCooldownForHard();

    engine::Ref<engine::Node> _playEventMode;
    engine::Ref<engine::Node> _skipCooldownButton;
    engine::Ref<engine::Node> _cooldownTextObject;
    engine::Ref<engine::Node> _durationTextObject;
    engine::Ref<engine::Node> _eventOverText;
    engine::Ref<FadeButton> _fadeButton;
    engine::Ref<engine::Label> _inPopUpTimerLabel;
    engine::Ref<EventModeTimerText> _inPopUpTimer;
    engine::Ref<EventModeTimerText> _cooldownText;
    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Term _toNextEventTerm;

    engine::Ref<EventModeUIHandler> _handler;
    bool _isComplete = false;
    /// A match is being loaded.
    bool _isPlaying = false;
};

}  // namespace nebrix
