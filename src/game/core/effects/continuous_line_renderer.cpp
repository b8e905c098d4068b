/*
 * Redraws a line between two nodes at each update while drawing is switched on and both targets
 * exist. Targets, offsets and the switch may be set in any order, and the texture scroll rests
 * whenever the line does.
 */
#include "game/core/effects/continuous_line_renderer.h"

#include "engine/base/time.h"

namespace nebrix {

ENGINE_COMPONENT(ContinuousLineRenderer);

void ContinuousLineRenderer::Describe(engine::Fields& fields) {
    fields.Required("lineRenderer", _lineRenderer);
    fields.Optional("isNeedMoveMaterialTexture", _isNeedMoveMaterialTexture);
    fields.Optional("textureOffsetSpeed", _textureOffsetSpeed);
    fields.Optional("horizontalTextureOffset", _horizontalTextureOffset);
    fields.Optional("verticalTextureOffset", _verticalTextureOffset);
}

void ContinuousLineRenderer::SetOffsets(engine::Vec3 fromOffset, engine::Vec3 toOffset) {
    _fromOffset = fromOffset;
    _toOffset = toOffset;
}

void ContinuousLineRenderer::SetTargets(engine::Node& from, engine::Node& to) {
    _from = from;
    _to = to;
}

void ContinuousLineRenderer::OnUpdate() {
    if (!_isActive || !_from || !_to) return;
    _lineRenderer->SetPoints({_from->position() + _fromOffset, _to->position() + _toOffset});
    if (!_isNeedMoveMaterialTexture) return;

    const engine::Vec2 axes(_horizontalTextureOffset, _verticalTextureOffset);
    // The flags act as 1 or 0 for each axis: at speed 1 and a frame of 0.02 seconds, the default
    // horizontal setting shifts the offset by (-0.02, 0). The sum is kept in this component, so
    // the scroll carries on when the material is replaced.
    _mainTextureOffset -= axes * _textureOffsetSpeed * engine::Time::delta();
    _lineRenderer->material().textureOffset = _mainTextureOffset;
}

}  // namespace nebrix
