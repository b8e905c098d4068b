/*
 * Copies a rectangle's placement into a plain struct and back, and uses this to swap between a
 * portrait placement and the rectangle's own. The own placement has to be saved before the
 * portrait one overwrites it: OnEnable sees to that in portrait, and otherwise the routine saves
 * it at the end of the first frame. After that only a call to SaveParams replaces it.
 */
#include "game/core/orientation/rect_transform_parameters.h"

#include "engine/ui/rect_transform.h"
#include "game/core/prefs/extentions.h"

namespace nebrix {

ENGINE_COMPONENT(SetRectTransformParams);

RectTransformParameters RectTransformParameters::Of(const engine::RectTransform& rect) {
    return {.anchoredPosition = rect.anchoredPosition(),
            .size = rect.sizeDelta(),
            .anchorMin = rect.anchorMin(),
            .anchorMax = rect.anchorMax(),
            .pivot = rect.pivot(),
            .rotation = engine::ToEuler(rect.node().localRotation()),
            .scale = rect.node().localScale()};
}

void RectTransformParameters::ApplyTo(engine::RectTransform& rect) const {
    rect.SetPivot(pivot);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.node().SetLocalScale(scale);
    rect.node().SetLocalRotation(engine::FromEuler(rotation));
    // Follows the pivot and anchors, which the position is measured between.
    rect.SetAnchoredPosition(anchoredPosition);
}

void RectTransformParameters::Describe(engine::Fields& fields) {
    fields.Optional("anchoredPosition", anchoredPosition);
    fields.Optional("size", size);
    fields.Optional("anchorMin", anchorMin);
    fields.Optional("anchorMax", anchorMax);
    fields.Optional("pivot", pivot);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
}

void SetRectTransformParams::SaveParams(engine::RectTransform& rect) {
    _thisRectTransform = rect;
    _saved = RectTransformParameters::Of(rect);
}

void SetRectTransformParams::ResetParameters() {
    _thisRectTransform = rect();
    // With nothing saved, as when first enabled in landscape, the rectangle stays where it is.
    if (_saved) _saved->ApplyTo(rect());
}

void SetRectTransformParams::OnCreate() {
    _thisRectTransform = rect();
}

void SetRectTransformParams::OnEnable() {
    if (!Extentions::IsPortrait()) return ResetParameters();
    // Only the first time, because later the rectangle may already hold the portrait values, which
    // would then be taken for its own.
    if (!_saved) SaveParams();
    _portrait.ApplyTo(*_thisRectTransform);
}

engine::Routine SetRectTransformParams::SaveAfterFirstFrame() {
    co_await engine::EndOfFrame();
    // In portrait OnEnable has saved already, and by now the rectangle shows the portrait
    // placement.
    if (!_saved) SaveParams();
}

}  // namespace nebrix
