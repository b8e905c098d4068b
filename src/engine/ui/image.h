#pragma once

#include "engine/ui/element.h"
#include "engine/ui/sprite.h"

namespace engine {

/// The way in which a partly filled image grows. The round ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// Shows a sprite in its node's rectangle, multiplied by its colour.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Sprite& sprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    /// 0 to 1.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    Tween FillTo(float amount, float seconds);

    void Draw(Painter& painter) override;

private:
    bool BlocksByDefault() const override;

    Sprite _sprite;
    Fill _fill = Fill::Right;
    float _fillAmount = 1;
    /// A picture fills the rectangle and is cropped to it, with corners of this radius.
    std::optional<float> _cropRadius;
};

}  // namespace engine
