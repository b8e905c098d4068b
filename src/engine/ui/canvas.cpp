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
    if (!_matchWidthOrHeight) return scaleFactor();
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

void Canvas::FitScreen() {
    const bool coveredScreen = std::exchange(_coversScreen, _space == Space::Screen && IsRoot());
    if (!_coversScreen && !coveredScreen) return;

    const Vec2 pixels = Screen::size();
    RectTransform& area = rect();
    area.SetPivot(Vec2(0.5f));
    area.SetAnchors(Vec2(0), Vec2(1));
    area.SetSizeDelta(_coversScreen ? pixels / scale() : Vec2(0));
    area.SetAnchoredPosition(Vec2(0));
    node().SetLocalScale(Vec3(_coversScreen ? scale() : 1));
    if (_coversScreen) node().SetPosition(Vec3(pixels / 2.f, 0));
}

}  // namespace engine
