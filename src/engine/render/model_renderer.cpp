/*
 * Hands a model with its node's matrix, tints and material to the draw list, unless there is no
 * model or it is wholly see-through.
 */
#include "engine/render/model_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

ENGINE_COMPONENT(ModelRenderer);

void ModelRenderer::Describe(Fields& fields) {
    fields.Optional("model", _model);
    fields.Optional("tint", _tint);
    fields.Optional("tint2", _tint2);
    fields.Optional("color", _color);
    fields.Optional("material", _material);
    fields.Optional("castsShadow", _castsShadow);
    fields.Optional("ground", _ground);
    fields.Optional("bounded", _bounded);
}

void ModelRenderer::Submit(DrawList& list) const {
    if (!_model || _color.a <= 0) return;
    // The draw holds raw pointers, so the model and material must outlive its use. The material is
    // null here when none was set.
    list.Add(ModelDraw{_model.get(), node().worldMatrix(), tints(), _color, _material.get(), _castsShadow, _ground,
                       _bounded});
}

Tints ModelRenderer::tints() const {
    // Each tint falls back by itself, so one may be chosen while the other stays the model's.
    const Tints own = _model ? _model->tints : Tints();
    return {_tint.value_or(own[0]), _tint2.value_or(own[1])};
}

}  // namespace engine
