/*
 * Turns sprites, pictures, shapes and glyphs into fans of vertices for the Batcher. Sizes stay in
 * the painter's units until a vertex is made: ToScreen projects its position, and _pixels scales
 * the lengths that the shaders read. A shape becomes one or two boxes, its shadow before its body,
 * and an icon repeats that per layer with a painter for each. Inherited alpha and greying go
 * through Shade for plain colours, while textures are greyed in their shader.
 */
#include "engine/ui/draw/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/draw/batcher.h"
#include "engine/ui/draw/glyph_atlas.h"
#include "engine/ui/theme.h"

namespace engine {
namespace {

/// In pixels. The plain middle of a larger shape is drawn apart from its edges, by the cheapest shader.
constexpr float kSplitArea = 64 * 64;

glm::u8vec4 Premultiplied(Color color) {
    // Adding 0.5 rounds on the way to bytes: (1, 0.5, 0) at an alpha of 0.5 becomes 128, 64, 0,
    // 128.
    const float alpha = Clamp01(color.a);
    return glm::clamp(Vec4(color.r, color.g, color.b, 1), 0.f, 1.f) * alpha * 255.f + 0.5f;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    // Anticlockwise from the bottom left. DrawBox pairs two of these lists by index.
    return {rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})};
}

bool IsRound(Fill fill) {
    return fill == Fill::Clockwise || fill == Fill::Anticlockwise;
}

/// What a straight fill leaves of a box.
Rect StraightPortion(const Rect& box, Portion portion) {
    const float amount = portion.amount;
    switch (portion.fill) {
        case Fill::Right: return {box.min, box.At({amount, 1})};
        case Fill::Left: return {box.At({1 - amount, 0}), box.max};
        case Fill::Up: return {box.min, box.At({1, amount})};
        case Fill::Down: return {box.At({0, 1 - amount}), box.max};
        default: return box;
    }
}

/// The part of a box that is drawn, as a fan.
std::vector<Vec2> Outline(const Rect& box, Portion portion) {
    if (!IsRound(portion.fill) || portion.amount >= 1) {
        const auto corners = CornersOf(StraightPortion(box, portion));
        return {corners.begin(), corners.end()};
    }
    const auto rimAt = [&](float turns) {
        const Vec2 ray(std::sin(2 * kPi * turns) * (portion.fill == Fill::Clockwise ? 1 : -1),
                       std::cos(2 * kPi * turns));
        // Dividing by the longer component puts the ray on a square, which the half size stretches
        // to the box. An eighth of a turn clockwise so meets the top right corner, whatever the
        // box's proportions.
        return box.center() + box.size() / 2.f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    std::vector<Vec2> points{box.center(), rimAt(0)};
    // The box's corners lie at an eighth of a turn and at each quarter after it.
    for (int corner = 0; 0.125f + 0.25f * static_cast<float>(corner) < portion.amount; ++corner) {
        points.push_back(rimAt(0.125f + 0.25f * static_cast<float>(corner)));
    }
    points.push_back(rimAt(portion.amount));
    return points;
}

/// The largest rectangle of these proportions in the middle of a box.
Rect FitInside(const Rect& box, Vec2 proportions) {
    const Vec2 fits = box.size() / proportions;
    return Rect::Around(box.center(), proportions * std::min(fits.x, fits.y));
}

}  // namespace

/// One pass of the shape shader, in the painter's units.
struct Painter::Box {
    Rect rect;
    Vec2 radii{0};
    Color top;
    Color bottom;
    float lip = 0;
    Color lipColor{};
    float gloss = 0;
    float outline = 0;
    Color outlineColor{};
    float softness = 0;
    /// Something else will cover its middle.
    bool hollow = false;
};

Painter::Painter(Batcher& batcher, const Mat4& toScreen, const Inherited& inherited)
    : _batcher(batcher), _toScreen(toScreen), _inherited(inherited) {
    const Vec2 origin = ToScreen(Vec2(0));
    // Pixels per unit, as the mean of both axes.
    _pixels = (glm::distance(ToScreen({1, 0}), origin) + glm::distance(ToScreen({0, 1}), origin)) / 2;
}

Painter Painter::At(Vec2 position, float degrees, float scale) const {
    const Mat4 moved = glm::translate(_toScreen, Vec3(position, 0));
    // A point is scaled first, then turned, then moved. The new painter measures its own _pixels.
    return {_batcher, glm::scale(glm::rotate(moved, glm::radians(degrees), kForward), Vec3(scale)), _inherited};
}

Vec2 Painter::ToScreen(Vec2 point) const {
    const Vec4 projected = _toScreen[0] * point.x + _toScreen[1] * point.y + _toScreen[3];
    return Vec2(projected) / projected.w;
}

Color Painter::Shade(Color color) const {
    color.a *= _inherited.alpha;
    if (!_inherited.greyed) return color;
    const float light = glm::dot(Vec3(color.r, color.g, color.b), kGreyWeights);
    return (Theme::Get().greyed() * light).WithAlpha(color.a);
}

void Painter::Fan(const BatchKey& key, std::span<const Vec2> points, const std::function<BatchVertex(Vec2)>& vertexAt) {
    std::array<BatchVertex, 8> vertices;
    for (size_t i = 0; i < points.size(); ++i) {
        // Runs once for each point, in order, which DrawTriangle relies on to count through its
        // colours. More than eight points throw.
        vertices.at(i) = vertexAt(points[i]);
        vertices[i].position = ToScreen(points[i]);
    }
    _batcher.Add(key, std::span(vertices).first(points.size()), _inherited.clip);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, Color tint, Portion portion) {
    if (box.IsEmpty() || portion.amount <= 0 || _pixels <= 0) return;
    if (const ShapeStyle* shape = sprite.shape()) {
        sprite.IsIcon() ? DrawIcon(*shape, box, tint, portion) : DrawShape(*shape, box, tint, portion);
    } else if (Texture* texture = sprite.texture()) {
        DrawTexture(texture->Resolve(), FitInside(box, texture->size()), {Vec2(0), Vec2(1)}, 0, tint, portion);
    } else if (sprite) {
        const GlyphAtlas::Entry& emoji = GlyphAtlas::Emoji(sprite.emoji());
        if (emoji.page) DrawTexture(*emoji.page, FitInside(box, emoji.box.size()), emoji.uv, 0, tint, portion);
    }
}

void Painter::DrawCropped(Texture& picture, const Rect& box, float radius, Color tint) {
    if (box.IsEmpty()) return;
    // In the texture's own 0 to 1: a square box on a picture of 200 by 100 has the proportions 0.5
    // to 1, so u runs from 0.25 to 0.75 and v over the whole.
    const Rect uv = FitInside({Vec2(0), Vec2(1)}, box.size() / Vec2(picture.size()));
    DrawTexture(picture.Resolve(), box, uv, std::min({radius, box.width() / 2, box.height() / 2}), tint, {});
}

void Painter::DrawTexture(const gl::Texture& texture, const Rect& box, const Rect& uv, float radius, Color tint,
                          Portion portion) {
    // Grey is left to the shader, which works it out from the texture's colours; just the alpha is
    // applied here.
    const glm::u8vec4 color = Premultiplied(tint.WithAlpha(tint.a * _inherited.alpha));
    Fan({Shading::Picture, &texture}, Outline(box, portion), [&](Vec2 point) {
        return BatchVertex{.local = (point - box.center()) * _pixels,
                           .uv = uv.At((point - box.min) / box.size()),
                           .box = Vec4(box.size() / 2.f, radius, radius) * _pixels,
                           .look = Vec4(_inherited.greyed),
                           .color = color};
    });
}

void Painter::DrawIcon(const ShapeStyle& style, const Rect& box, Color tint, Portion portion) {
    const Painter icon = At(box.center(), 0, FitInside(box, style.size).width() / style.size.x);
    for (const ShapeStyle& layer : style.layers) {
        icon.At(layer.offset, layer.angle).DrawShape(layer, Rect::Around(Vec2(0), layer.size), tint, portion);
    }
}

void Painter::DrawShape(const ShapeStyle& style, Rect rect, Color tint, Portion portion) {
    // A bar is shortened rather than cut, so that it keeps its round end.
    if (!IsRound(portion.fill)) rect = StraightPortion(rect, std::exchange(portion, {}));
    // Taken from the shortened bar: 200 by 20 at 0.05 is 10 wide, so its radii are at most 5.
    const Vec2 radii = glm::min(Vec2(style.radius, style.bottomRadius.value_or(style.radius)),
                                std::min(rect.width(), rect.height()) / 2);
    if (style.shadow > 0) {
        const Color shadow = style.shadowColor.WithAlpha(style.shadowColor.a * tint.a);
        DrawBox({.rect = rect.Moved({0, -style.shadow}),
                 .radii = radii,
                 .top = shadow,
                 .bottom = shadow,
                 .softness = 1.5f * style.shadow,
                 .hollow = true},
                portion);
    }
    DrawBox({rect, radii, style.color * tint, style.bottom.value_or(style.color) * tint, style.lip,
             style.lipColor * tint, style.gloss, style.outline, style.outlineColor * tint},
            portion);
}

void Painter::DrawBox(const Box& box, Portion portion) {
    const Color top = Shade(box.top);
    const Color bottom = Shade(box.bottom);
    const float softness = std::max(box.softness * _pixels, 1.f);
    BatchVertex vertex{.box = Vec4(box.rect.size() / 2.f, box.radii) * _pixels,
                       .look = Vec4(Vec3(box.lip, box.gloss, box.outline) * _pixels, 1 / softness),
                       .lipColor = Premultiplied(Shade(box.lipColor)),
                       .outlineColor = Premultiplied(Shade(box.outlineColor))};
    const auto vertexAt = [&](Vec2 point) {
        vertex.local = (point - box.rect.center()) * _pixels;
        vertex.color = Premultiplied(Lerp(bottom, top, (point.y - box.rect.min.y) / box.rect.height()));
        return vertex;
    };

    // The shader fades from 0.7 of the softness inside the edge to 0.7 outside, so the fan must
    // reach that far.
    const Rect outer = box.rect.Grown(0.7f * softness / _pixels);
    // A rounded corner cuts no deeper into its box than three tenths of its radius.
    const float rim = 0.3f * std::max(box.radii.x, box.radii.y) + box.outline + softness / _pixels;
    // Lies clear of the corners, the outline, the gloss above and the lip below, so the flat
    // shader can draw it. At one pixel per unit, a plain box of 100 by 100 with a radius of 10 has
    // a rim of 3 + 1 = 4 and an inside of 92 by 92, enough to split. One of 64 by 64 leaves 56 by
    // 56 and is drawn as one fan.
    const Rect inner = Edges{rim, rim + box.gloss, rim, rim + box.lip}.Inset(box.rect);
    if (portion.amount < 1 || inner.IsEmpty() || inner.width() * inner.height() * _pixels * _pixels < kSplitArea) {
        return Fan({Shading::Shape}, Outline(outer, portion), vertexAt);
    }
    const auto outside = CornersOf(outer);
    const auto inside = CornersOf(inner);
    // The edges are drawn regardless, as an outline can show around a clear middle.
    if (!box.hollow && top.a + bottom.a > 0) Fan({Shading::Flat}, inside, vertexAt);
    for (size_t i = 0; i < 4; ++i) {
        Fan({Shading::Shape}, std::array{outside[i], outside[(i + 1) % 4], inside[(i + 1) % 4], inside[i]}, vertexAt);
    }
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, Vec2 offset, float spread, Color color) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Letter(*glyph.font, glyph.index);
    if (!entry.page || _pixels <= 0) return;
    const float reach = Font::kFieldReach * glyph.size;
    const Rect whole = Rect{entry.box.min * glyph.size, entry.box.max * glyph.size}.Moved(glyph.position + offset);
    // Trims the margin where the field shows nothing: a reach of 4, a spread of 1 and 2 pixels per
    // unit take 1 + 0.5 - 4 = -2.5 from each side. The limit of 0 keeps the quad within the stored
    // field.
    const Rect inked = whole.Grown(std::min(0.f, spread + 1 / _pixels - reach));
    // The field is 0.5 on the letter's own outline and spans twice the reach. The same numbers put
    // the edge at 0.5 - 1 / 8 = 0.375 and make a whole field 16 pixels.
    const Vec4 look(0.5f - spread / (2 * reach), 2 * reach * _pixels, 0, 0);
    const glm::u8vec4 shade = Premultiplied(Shade(color));
    Fan({Shading::Glyph, entry.page}, CornersOf(inked), [&](Vec2 point) {
        // Measured against the whole glyph, so trimming doesn't stretch it.
        return BatchVertex{.uv = entry.uv.At((point - whole.min) / whole.size()), .look = look, .color = shade};
    });
}

void Painter::DrawTriangle(const std::array<Vec2, 3>& corners, const std::array<Color, 3>& colors) {
    size_t next = 0;
    Fan({Shading::Flat}, corners, [&](Vec2) { return BatchVertex{.color = Premultiplied(Shade(colors[next++]))}; });
}

}  // namespace engine
