/*
 * Sets once, from the camera's aspect, how the canvas on its node weighs width against height. The
 * camera must be set, and AwakeActor must have fetched the canvas, before StartActor uses both.
 */
#include "game/match/scene/set_canvas_scaler_match.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace nebrix {
namespace {

constexpr float kHalfway = 0.5f;

}  // namespace

ENGINE_COMPONENT(SetCanvasScalerMatch);

void SetCanvasScalerMatch::Describe(engine::Fields& fields) {
    fields.Optional("mainCamera", _mainCamera);
    fields.Required("specialValue", _specialValue).Range(0, 1);
}

void SetCanvasScalerMatch::Initialize(engine::Camera& camera) {
    _mainCamera = camera;
}

void SetCanvasScalerMatch::AwakeActor() {
    _thisCanvasScaler = node().Require<engine::Canvas>();
}

void SetCanvasScalerMatch::StartActor() {
    _thisCanvasScaler->SetMatchWidthOrHeight(MatchFor(_mainCamera->aspect()));
}

float SetCanvasScalerMatch::MatchFor(float aspect) const {
    // 4:3 is about 1.333 and takes _specialValue; 16:9 is about 1.778 and takes 0.5.
    return aspect > 1.3f && aspect < 1.4f ? _specialValue : kHalfway;
}

}  // namespace nebrix
