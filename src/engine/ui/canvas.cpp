/*
 * Sizes and scales screen canvases to the screen, and keeps the list of all canvases. FitScreen
 * does the fitting, and runs on creation, on a change of parent, on a resize and when the match
 * changes. It takes its scale from the ratio of screen pixels to reference units on each axis.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/host/screen.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

namespace {

constexpr Vec2 kPortraitUnits(1080, 1920);

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vec2 ScreenPerUnit() {
    const Vec2 units = Screen::IsLandscape() ? Vec2(kPortraitUnits.y, kPortraitUnits.x) : kPortraitUnits;
    return Vec2(Screen::size()) / units;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields.Optional("order", _order);
    fields.Optional("space", _space);
    fields.Optional("fitsAll", _fitsAll);
}

const std::vector<Canvas*>& Canvas::all() {
    return Canvases();
}

float Canvas::scaleFactor() {
    const Vec2 fits = ScreenPerUnit();
    return std::min(fits.x, fits.y);
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _matchWidthOrHeight = std::clamp(match, 0.f, 1.f);
    FitScreen();
}

// The blend is taken of the logarithms, so that a screen twice as wide and one half as wide stray alike.
float Canvas::scale() const {
    // Tests whether a match was set at all; a match of 0 is set, and follows the width. On 1440 x
    // 1920 the ratios are 1.33 and 1, so a match of 0.5 gives about 1.15.
    if (!_matchWidthOrHeight || _fitsAll) return scaleFactor();
    const Vec2 fits = ScreenPerUnit();
    return std::exp(std::lerp(std::log(fits.x), std::log(fits.y), *_matchWidthOrHeight));
}

int Canvas::sortOrder() const {
    return _order ? *_order : IsRoot() ? 0 : above()->sortOrder();
}

const Canvas* Canvas::above() const {
    return node().parent() ? node().parent()->GetInParents<Canvas>() : nullptr;
}

void Canvas::OnCreate() {
    Element::OnCreate();
    Canvases().push_back(this);
    FitScreen();
    Screen::onResized().Connect(this, &Canvas::FitScreen);
}

void Canvas::OnDestroy() {
    std::erase(Canvases(), this);
}

void Canvas::OnParentChanged() {
    FitScreen();
}

// At the root, or inside another canvas that follows the screen's width or height while this one fits all of its units.
void Canvas::FitScreen() {
    const bool coversScreen = _space == Space::Screen && (IsRoot() || _fitsAll);
    const bool coveredScreen = std::exchange(_coversScreen, coversScreen);
    // A canvas that neither covers the screen nor did so before keeps its own layout. One that has
    // just stopped goes on, to be stretched over its parent once.
    if (!_coversScreen && !coveredScreen) return;

    RectTransform& area = rect();
    area.SetPivot(Vec2(0.5f));
    area.SetAnchoredPosition(Vec2(0));
    if (!_coversScreen) {
        area.SetAnchors(Vec2(0), Vec2(1));
        area.SetSizeDelta(Vec2(0));
        node().SetLocalScale(Vec3(1));
        return;
    }
    const Vec2 pixels = Screen::size();
    const bool isRoot = IsRoot();
    area.SetAnchors(Vec2(isRoot ? 0 : 0.5f), Vec2(isRoot ? 1 : 0.5f));
    area.SetSizeDelta(pixels / scale());
    // Divides out the scale of the nodes above, so that the world scale comes to scale(): under an
    // outer 1.33, a scale of 1 needs a local 0.75.
    const float outerScale = isRoot ? 1 : node().parent()->worldScale().x;
    node().SetLocalScale(Vec3(scale() / outerScale));
    node().SetPosition(Vec3(pixels / 2.f, 0));
    // Comes last, because the inner canvases derive their local scale from the one just set here.
    // Inactive ones are included, or they would keep a stale fit.
    for (Canvas* inner : node().GetAllInChildren<Canvas>(Search::IncludeInactive)) {
        if (inner != this && inner->_fitsAll) inner->FitScreen();
    }
}

}  // namespace engine
