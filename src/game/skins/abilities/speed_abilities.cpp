// Abilities that give a burst of speed. Their routines are the match manager's, and end with the match.

#include "engine/base/time.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/game_manager.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/ability_parameters.h"
#include "game/skins/abilities/base_ability.h"

namespace nebrix {
namespace {

// Holds what both speed abilities share: the chance, the strength and length of the burst, and the
// messages that start and stop it. A subclass decides when the two messages are sent.
class SprintAbility : public ChanceAbility {
public:
    void Describe(engine::Fields& fields) {
        ChanceAbility::Describe(fields);
        fields.Required("speedCoefficient", _speedCoefficient).Range(1);
        fields.Required("duration", _duration).Range(0);
    }
    std::array<float, 2> Stats() const { return {percent(), _speedCoefficient}; }

protected:
    void StartSprint() const {
        // The coefficient travels with the start message; the stop message carries no value.
        Messenger::Broadcast(GameEventsBoosters::START_SPEED_UP_ABILITY, _speedCoefficient);
        ReportStart();
    }
    static void StopSprint() { Messenger::Broadcast(GameEventsBoosters::STOP_SPEED_UP_ABILITY); }

    float _speedCoefficient = 1;
    float _duration = 0;
};

/// At the start of the match.
class SpeedUpAbility final : public SprintAbility, public IOnStartSkinAbility {
public:
    RarityType rarity() const override { return RarityType::Single; }

    void Activate() override {
        // The chance is drawn once, before the routine exists, so a failed draw sends no message
        // at all.
        if (Draw()) LocalInformation::gameManagerComp->StartRoutine(Sprint());
    }

private:
    engine::Routine Sprint() const {
        StartSprint();
        co_await engine::Seconds(_duration);
        ReportEnd();
        StopSprint();
    }
};

/// At a level-up. Another one during the burst makes it last longer.
class SpeedUpLvlUpAbility final : public SprintAbility, public IOnLevelUpSkinAbility {
public:
    void Activate() override {
        if (!Draw()) return;
        // The workflow of a match that was left has ended with its manager, and so have the subscriptions.
        if (_speedRoutine.IsRunning()) {
            // Workflow reads this field again after each frame, so adding to it is enough. With a
            // duration of 5 and 2 seconds left, the burst runs for 7 more. The speed is not raised
            // again and no second start is reported.
            _timeToEndAbility += _duration;
            return;
        }
        GameManager& manager = *LocalInformation::gameManagerComp;
        // This object is shared by every match, so handles from an earlier one may still be stored
        // here. They are cleared before connecting to the present manager.
        Unsubscribe();
        _onGameEnd = GameManager::gameEnd.Connect(&manager, [this] { CancelWorkflow(); });
        _onGameRetry = GameManager::gameRetry.Connect(&manager, [this] { CancelWorkflow(); });
        // Assigned, not added, because a canceled burst leaves its unused seconds behind. It must
        // be set before the routine starts, as the loop ends at once on zero.
        _timeToEndAbility = _duration;
        _speedRoutine = manager.StartRoutine(Workflow());
    }

private:
    engine::Routine Workflow() {
        StartSprint();
        // Counting down frame by frame, instead of one long wait, is what lets Activate extend a
        // burst that is already running.
        while (_timeToEndAbility > 0) {
            co_await engine::NextFrame();
            _timeToEndAbility -= engine::Time::delta();
        }
        ReportEnd();
        StopSpeedUp();
    }

    void CancelWorkflow() {
        // The routine is stopped first so that it cannot go on to report a normal end after the
        // cancellation.
        _speedRoutine.Stop();
        ReportCanceled();
        StopSpeedUp();
    }

    void StopSpeedUp() {
        StopSprint();
        Unsubscribe();
    }

    void Unsubscribe() {
        _onGameEnd.Disconnect();
        _onGameRetry.Disconnect();
    }

    float _timeToEndAbility = 0;
    engine::RoutineHandle _speedRoutine;
    engine::Connection _onGameEnd;
    engine::Connection _onGameRetry;
};

NEBRIX_ABILITY(SpeedUpAbility);
NEBRIX_ABILITY(SpeedUpLvlUpAbility);

}  // namespace
}  // namespace nebrix
