#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/base/color.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace gl {
class Texture;
}

class Batcher;
struct BatchKey;
struct BatchVertex;
struct PlacedGlyph;

/// How much of a sprite is drawn.
struct Portion {
    Fill fill = Fill::Right;
    float amount = 1;
};

/// What a Graphic draws with. Rectangles are in the graphic's own space; clipping, fading and greying are seen to.
class Painter {
public:
    Painter(Batcher& batcher, const Mat4& toScreen, const Inherited& inherited);

    /// A painter whose origin lies at `position`, turned anticlockwise by `degrees`.
    Painter At(Vec2 position, float degrees = 0, float scale = 1) const;

    void DrawSprite(const Sprite& sprite, const Rect& box, Color tint, Portion portion = {});
    /// Fills the box with the middle of a picture, and rounds its corners.
    void DrawCropped(Texture& picture, const Rect& box, float radius, Color tint);
    /// `spread` thickens the glyph, in the same units as its size.
    void DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, float spread, Color color);
    /// Flat, with a colour at each corner and hard edges.
    void DrawTriangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors);

private:
    struct Box;

    void DrawShape(const ShapeStyle& style, Rect box, Color tint, Portion portion);
    void DrawIcon(const ShapeStyle& style, const Rect& box, Color tint, Portion portion);
    void DrawBox(const Box& box, Portion portion);
    void Fan(const BatchKey& material, std::span<const Vec2> points, const std::function<BatchVertex(Vec2)>& vertexAt);
    void DrawTexture(const gl::Texture& texture, const Rect& box, const Rect& uv, float radius, Color tint,
                     Portion portion);
    Vec2 ToScreen(Vec2 point) const;
    Color Shade(Color color) const;

    Batcher& _batcher;
    Mat4 _toScreen;
    Inherited _inherited;
    /// Screen pixels to a unit.
    float _pixels;
};

}  // namespace engine
