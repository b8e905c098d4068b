/*
 * Applies a group's alpha, greying and blocking to what is inherited, and fades the alpha through
 * a tween.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha).Range(0, 1);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocks", _blocks);
    fields.Optional("greyed", _greyed);
}

Tween CanvasGroup::Fade(float end, float seconds) {
    return Tween::To(
        this, [this] { return _alpha; }, [this](float value) { SetAlpha(value); }, end, seconds);
}

// Groups add up: 0.5 within 0.5 gives 0.25, and an inner group cannot undo greying or blocking.
void CanvasGroup::Affect(Inherited& inherited) const {
    inherited.alpha *= _alpha;
    inherited.greyed |= _greyed;
    inherited.takesInput &= _blocks;
}

}  // namespace engine
