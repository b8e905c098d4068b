#pragma once

#include <optional>

#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/template.h"

namespace engine {

class DrawList;

/// A still of a model, a layout or a template's tree, for icons and previews. Nothing in it comes to life.
///     {model: town/taxi, turn: 30}
///     {layout: town, at: [20, 0, -10], span: 60, size: [768, 512]}
struct Picture {
    /// Any of these may be set, and all that are set are shown.
    ModelPtr model;
    std::string layout;
    Template<> tree;

    std::optional<Color> tint;
    std::optional<Color> tint2;
    Vec2 size{256};
    Color background{0, 0, 0, 0};
    /// In degrees: how far the camera has gone round from the subject's front, and how steeply it looks down.
    float turn = 35;
    float pitch = 30;
    /// The point in the middle, and how many units the picture's height covers. By default all of it just fits.
    std::optional<Vec3> at;
    std::optional<float> span;

    void Describe(Fields& fields);
    void AfterLoad();
    TexturePtr ToTexture() const;
    /// Paints it now.
    Bitmap ToBitmap() const;
};

}  // namespace engine
