/*
 * Draws a sprite, or a cropped picture, in the node's local rectangle.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/painter.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    fields.Optional("sprite", _sprite);
    fields.Optional("fill", _fill);
    fields.Optional("amount", _fillAmount).Range(0, 1);
    fields.Optional("crop", _cropRadius).Range(0);
    Graphic::Describe(fields);
}

Tween Image::FillTo(float amount, float seconds) {
    return Tween::To(
        this, [this] { return _fillAmount; }, [this](float value) { SetFillAmount(value); }, amount, seconds);
}

// At alpha 0 touches pass through, unless `blocks` is set.
bool Image::BlocksByDefault() const {
    return !_sprite.IsIcon() && alpha() > 0;
}

void Image::Draw(Painter& painter) {
    // A radius of 0 still counts as set and crops with square corners. Fill and amount play no
    // part in this branch.
    if (_cropRadius && _sprite.texture()) {
        painter.DrawCropped(*_sprite.texture(), rect().localRect(), *_cropRadius, color());
    } else {
        painter.DrawSprite(_sprite, rect().localRect(), color(), {_fill, _fillAmount});
    }
}

}  // namespace engine
