#pragma once

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"
#include "game/match/modes/game_mode_types.h"

namespace engine {
class Node;
}

namespace nebrix {

class BaseEventModeParameters;
class EventModePopUp;
class OpenEventModePopUpButton;

struct EventStartConfig {
    /// The popup is to greet the player.
    bool isNeedPopup = false;
    /// A tap beside the popup then closes it.
    bool interactableFade = true;
};

/// Runs one event for one visit of the map: its button, its popup and its two countdowns.
class EventModeUIHandler : public engine::Object {
public:
    /// A match of any event was started from the menu.
    static inline engine::Signal<> playerStartedPlaying;
    /// The event ended while the player looked on; at most once.
    engine::Signal<> onComplete;

    static int SkipCooldownPrice();

    explicit EventModeUIHandler(const BaseEventModeParameters& parameters) : _parameters(parameters) {}

    const BaseEventModeParameters& parameters() const { return _parameters; }
    GameModeTypes event() const;
    bool IsCooldown() const { return _isCooldown; }

    /// Brings the stored state up to date with the clock, and tells whether the event still runs.
    bool IsActive();
    void CreateUI(engine::Node& openButtonsParent, engine::Node& popUpParent);
    void OnEventActive(EventStartConfig config);
    /// After the event was extended.
    void RestartTimer();
    /// Takes the event off the menu. Its stored state is the caller's business.
    void Withdraw();

    // For the popup.
    void OnPlayEvent();
    /// Buys one match and leaves the cooldown running. False when the gems do not cover it.
    bool SkipCooldownForHard();

protected:
    /// Nothing is left to play; nothing is left to claim either.
    virtual bool IsCompleted() const { return false; }
    virtual bool IsClaimedAllRewards() const { return false; }
    /// An event that ran out during its own match is shown once more, for the rewards of that match.
    virtual bool IsOwedLastLook() const { return false; }
    virtual void OnCooldownEnd();

    void LeaveCooldownLook();
    void UpdateButton();

private:
    bool IsDurationEnd() const;
    void ShowLastLook();
    void OnEventEnd();
    void StartMatch();
    engine::Routine DurationTimer();
    engine::Routine CooldownTimer();

    const BaseEventModeParameters& _parameters;
    engine::Ref<OpenEventModePopUpButton> _openButton;
    engine::Ref<EventModePopUp> _popUp;
    engine::RoutineHandle _durationTimer;
    engine::RoutineHandle _cooldownTimer;
    engine::Connection _lastLook;
    bool _isCooldown = false;
    bool _isWithdrawn = false;
};

}  // namespace nebrix
