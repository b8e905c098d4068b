#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Painter;

/// What a node of the interface takes over from those above it.
struct Inherited {
    /// In screen pixels.
    Rect clip;
    float alpha = 1;
    bool greyed = false;
    bool takesInput = true;
};

/// A component that is part of the interface. Its node always has a rectangle.
class Element : public Component {
public:
    /// Changes how this node and all below it are drawn and hit.
    virtual void Affect(Inherited&) const {}

protected:
    void OnCreate() override { RectTransform::Of(node()); }
};

/// Something that is drawn on a canvas, after its parent and its earlier siblings.
class Graphic : public Element {
public:
    void Describe(Fields& fields) override;

    Color color() const { return _color.value_or(DefaultColor()); }
    void SetColor(Color color) { _color = color; }
    float alpha() const { return color().a; }
    void SetAlpha(float alpha) { SetColor(color().WithAlpha(alpha)); }
    /// The look of something locked or not yet earned.
    bool greyed() const { return _greyed; }
    void SetGreyed(bool greyed) { _greyed = greyed; }
    /// Whether it takes the touches that land on it. Unless told, a visible shape does; icons and labels do not.
    bool blocks() const { return _blocks.value_or(BlocksByDefault()); }
    void SetBlocks(bool blocks) { _blocks = blocks; }

    /// This component is the target of its tweens.
    Tween Fade(float alpha, float seconds);
    Tween Tint(Color color, float seconds);

    /// Only in frames that are drawn. The painter works in the node's own space.
    virtual void Draw(Painter& painter) = 0;

protected:
    virtual Color DefaultColor() const { return {}; }
    virtual bool BlocksByDefault() const { return false; }

private:
    std::optional<Color> _color;
    std::optional<bool> _blocks;
    bool _greyed = false;
};

}  // namespace engine
