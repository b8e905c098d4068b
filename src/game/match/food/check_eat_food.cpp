/*
 * Turns an object's fall into the trigger into a meal for the player, and announces it.
 */
#include "engine/physics/collider.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"

namespace nebrix {

/// The trigger under the player's hole, which swallows whatever falls that far.
class CheckEatFood final : public engine::Component, public engine::ContactListener {
    static constexpr int kMaxSounds = 3;

    void OnTriggerEnter(engine::Collider& other) override {
        // Swallowed food loses this tag in SetLive, so it is not counted again while it sinks.
        if (other.node().tag() != ObjScore::kTag) return;
        ObjScore& food = other.node().Require<ObjScore>();
        AudioSystem::TryPlayLimited(AudioSystem::action().eat, kMaxSounds);
        // Comes before the broadcasts, which need its level and find the food already closed to
        // eating.
        const int level = food.EatFoodMath(LocalInformation::player->node(), true);
        Messenger::Broadcast(GameEvents::PlayerScoreAdd, food, level);
        Messenger::Broadcast(GameEvents::LocalHoleEatsFood, food.node());
    }
};

ENGINE_COMPONENT(CheckEatFood);

}  // namespace nebrix
