#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace engine {

/// Shows a model at its node: `ModelRenderer: town/shop`, or `{model: car, tint: red, tint2: white}`. With
/// `bounded: true` it is cut off at the holes' bounds, as what rims a hole should be.
class ModelRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    /// Null shows nothing.
    const ModelPtr& model() const { return _model; }
    void SetModel(ModelPtr model) { _model = std::move(model); }
    /// Of the model, in the node's own space and in the world.
    Bounds localBounds() const { return _model ? _model->bounds() : Bounds(); }
    Bounds worldBounds() const { return localBounds().Transformed(node().worldMatrix()); }

    /// The model's own, unless others were chosen.
    Tints tints() const;
    void SetTint(Color tint) { _tint = tint; }
    void SetSecondTint(Color tint) { _tint2 = tint; }
    /// Multiplies the whole model; an alpha below 1 makes it see-through.
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Never null; setting null brings back the standard one.
    const MaterialPtr& material() const { return _material ? _material : Material::standard(); }
    void SetMaterial(MaterialPtr material) { _material = std::move(material); }
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    /// See ModelDraw::ground.
    void SetGround(bool ground) { _ground = ground; }

private:
    ModelPtr _model;
    MaterialPtr _material;
    std::optional<Color> _tint;
    std::optional<Color> _tint2;
    Color _color;
    bool _castsShadow = true;
    bool _ground = false;
    bool _bounded = false;
};

}  // namespace engine
