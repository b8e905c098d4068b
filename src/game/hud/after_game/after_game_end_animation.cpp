/*
 * Plays one animation and, on its completion, destroys the banner's node and then runs the
 * caller's callback, which is skipped when empty.
 */
#include "game/hud/after_game/after_game_end_animation.h"

#include "engine/base/signal.h"
#include "game/core/animation/do_animation.h"

namespace nebrix {

ENGINE_COMPONENT(AfterGameEndAnimation);

void AfterGameEndAnimation::Describe(engine::Fields& fields) {
    fields.Required("animation", _animation);
}

void AfterGameEndAnimation::Show(std::function<void()> onAnimationComplete) {
    _animation->Play(engine::WhileAlive(this, [this, onComplete = std::move(onAnimationComplete)] {
        node().Destroy();
        if (onComplete) onComplete();
    }));
}

}  // namespace nebrix
