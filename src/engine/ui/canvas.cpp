#include "engine/ui/canvas.h"

#include "engine/host/screen.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

namespace {

constexpr Vec2 kPortraitUnits(1080, 1920);

std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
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
    const Vec2 units = Screen::IsLandscape() ? Vec2(kPortraitUnits.y, kPortraitUnits.x) : kPortraitUnits;
    const Vec2 fits = Vec2(Screen::size()) / units;
    return std::min(fits.x, fits.y);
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
    area.SetSizeDelta(_coversScreen ? pixels / scaleFactor() : Vec2(0));
    area.SetAnchoredPosition(Vec2(0));
    node().SetLocalScale(Vec3(_coversScreen ? scaleFactor() : 1));
    if (_coversScreen) node().SetPosition(Vec3(pixels / 2.f, 0));
}

}  // namespace engine
