/*
 * Shows the respawn countdown on the main canvas and removes its own node at the end. The length
 * is read from the current mode's parameters when the routine starts. A match reset takes the
 * other way out: it stops the routine first and destroys the node in the later step.
 */
#include "engine/tween/motions.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

/// Counts the seconds until the player's eaten hole returns, then broadcasts RespawnPlayer.
class DeathmatchTimer final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override { fields.Required("text", _text); }

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    // Keeps a countdown begun before the reset from broadcasting RespawnPlayer into the match that
    // follows.
    void ResetActor() override { StopAllRoutines(); }
    void PostResetActor() override { node().Destroy(); }

private:
    static int RespawnSeconds() {
        const BaseGameModeParameters* parameters = ApplicationController::gameController->modeParameters;
        // Compares the exact type, so a class derived from DeathMatchGameModeParameters gets 0
        // too. The test is what makes the static_cast below valid. With 0 the loop is skipped and
        // the respawn comes at once.
        if (!parameters || typeid(*parameters) != typeid(DeathMatchGameModeParameters)) return 0;
        // The cast drops any fraction, so 3.5 becomes 3.
        return static_cast<int>(static_cast<const DeathMatchGameModeParameters*>(parameters)->timeToRespawnEnemy);
    }

    void OnStart() override {
        node().SetParent(*LocalInformation::mainCanvas, engine::Keep::LocalPose);
        node().SetAsFirstSibling();
        StartRoutine(CountDown());
    }

    engine::Routine CountDown() {
        for (int remaining = RespawnSeconds(); remaining > 0; --remaining) {
            _text->SetText(engine::ToText(remaining % 60));
            engine::PunchScale(_text->node(), engine::Vec3(0.25f), 0.3f, 4);
            co_await engine::Seconds(1);
            // Sounds at the end of each second: a count from 3 ticks three times, the last just
            // before the respawn.
            AudioSystem::Play(AudioSystem::action().secondsTick);
        }
        node().Destroy();
        Messenger::Broadcast(GameEvents::RespawnPlayer);
    }

    engine::Ref<engine::Label> _text;
};

ENGINE_COMPONENT(DeathmatchTimer);

}  // namespace nebrix
