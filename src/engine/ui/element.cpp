/*
 * Loads the settings that graphics share and builds tweens that go through the accessors, so a
 * fade or tint starts from the default colour when none is set.
 */
#include "engine/ui/element.h"

namespace engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("greyed", _greyed);
    fields.Optional("blocks", _blocks);
}

Tween Graphic::Fade(float end, float seconds) {
    return Tween::To(
        this, [this] { return alpha(); }, [this](float value) { SetAlpha(value); }, end, seconds);
}

Tween Graphic::Tint(Color end, float seconds) {
    return Tween::To(
        this, [this] { return color(); }, [this](Color value) { SetColor(value); }, end, seconds);
}

}  // namespace engine
