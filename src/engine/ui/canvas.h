#pragma once

#include <optional>
#include <vector>

#include "engine/ui/element.h"

namespace engine {

/// The root of a tree of interface nodes. Disabling it hides the tree and takes it out of input, while its nodes stay
/// active. A canvas below another is an ordinary rectangle, which may have a sort order of its own; unless it
/// `fitsAll`, and then it covers the screen with all of its units, whatever the canvas above it follows.
class Canvas final : public Element {
public:
    /// A Screen canvas covers the screen, scaled so that at least 1080 x 1920 units fit (1920 x 1080 in landscape).
    /// A World canvas stands where its node does, is seen through the main camera, and takes no input.
    enum class Space { Screen, World };

    void Describe(Fields& fields) override;

    /// Higher is in front. Equal orders go by the order in which the canvases were created.
    int sortOrder() const;
    void SetSortOrder(int order) { _order = order; }
    /// Goes back to being drawn in its place in the canvas above.
    void ClearSortOrder() { _order.reset(); }
    bool HasSortOrder() const { return _order.has_value(); }

    Space space() const { return _space; }
    bool IsRoot() const { return above() == nullptr; }
    /// Screen pixels to a canvas unit, when all of 1080 x 1920 units fit.
    static float scaleFactor();

    /// On a screen of another shape than its units, a Screen canvas at the root scales to fit them all, unless it is
    /// told what to follow: the width at 0, the height at 1, and a blend of the two between them.
    void SetMatchWidthOrHeight(float match);
    /// Screen pixels to one unit of this canvas.
    float scale() const;

    /// Every canvas that exists, oldest first.
    static const std::vector<Canvas*>& all();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    const Canvas* above() const;
    void FitScreen();

    std::optional<int> _order;
    std::optional<float> _matchWidthOrHeight;
    Space _space = Space::Screen;
    bool _fitsAll = false;
    bool _coversScreen = false;
};

}  // namespace engine
