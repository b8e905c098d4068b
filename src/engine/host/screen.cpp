/*
 * Holds the screen size that the game reads, at least one pixel a side, and signals when it
 * changes.
 */
#include "engine/host/screen.h"

namespace engine {
namespace {

constinit Size screenSize{540, 960};

}  // namespace

Size Screen::size() {
    return screenSize;
}

void Screen::SetOrientation(Orientation orientation) {
    if (IsLandscape() == (orientation == Orientation::Landscape)) return;
    // The swap comes before the request, so a host that reports its real size while handling it
    // has the last word.
    SetSize({screenSize.y, screenSize.x});
    onOrientationRequested().Emit(orientation);
}

void Screen::SetSize(Size pixels) {
    pixels = glm::max(pixels, 1);
    if (std::exchange(screenSize, pixels) != pixels) onResized().Emit();
}

Signal<>& Screen::onResized() {
    static Signal<> signal;
    return signal;
}

Signal<Orientation>& Screen::onOrientationRequested() {
    static Signal<Orientation> signal;
    return signal;
}

}  // namespace engine
