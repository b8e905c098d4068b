/*
 * Moves holes over flat ground: a drive turns the skin, scales its direction to one frame, and
 * hands the step to MoveHole, which flattens and confines the result.
 */
#include "game/match/holes/hole_motion.h"

#include <algorithm>

#include "engine/base/time.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/steering/arena.h"
#include "game/skins/skin_view.h"

namespace nebrix {

void MoveHole(engine::Node& hole, engine::Vec3 step) {
    hole.SetPosition(Arena::Confine(OnGround(hole.position() + step), hole.localScale().x));
}

void DriveTowards(engine::Node& hole, const SkinView& skin, engine::Vec3 point, float turnRate, float speed) {
    const float seconds = engine::Time::delta();
    MoveHole(hole, skin.TurnTowards(point - hole.position(), turnRate * seconds) * speed * seconds);
}

// Half the size difference, but not below 1.8: sizes 10 and 4 give 3, while 4 and 3 give 0.5 and
// so 1.8.
float BiteReach(float holeSize, float foodSize) {
    constexpr float kLeastReach = 1.8f;
    return std::max((holeSize - foodSize) * 0.5f, kLeastReach);
}

void ShowPvpEffect() {
    // An effect that exists already is kept, so several listeners to one event add no second.
    if (LocalInformation::pvpEffect) return;
    LocalInformation::pvpEffect =
        ApplicationController::prefabs().bossEffect.Instantiate(*LocalInformation::mainCanvas);
}

}  // namespace nebrix
