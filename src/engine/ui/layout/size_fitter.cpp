/*
 * Sizes a node to its own measurable content, within the limits of the design. Arrange reads the
 * settings for the current orientation afresh on each run, so a resize or SetFit needs only to
 * queue it.
 */
#include "engine/ui/layout/size_fitter.h"

namespace engine {

ENGINE_COMPONENT(SizeFitter);

void SizeFitter::Settings::Describe(Fields& fields) {
    fields.Optional("fit", fit);
    fields.Optional("min", min);
    fields.Optional("max", max);
}

void SizeFitter::SetFit(Fit fit) {
    _fit = fit;
    Invalidate(node());
}

void SizeFitter::AfterLoad() {
    _design.ForLandscape();
    node().Require<IMeasurable>();
}

void SizeFitter::OnCreate() {
    LayoutController::OnCreate();
    if (_design.Differs()) Screen::onResized().Connect(this, [this] { Invalidate(node()); });
}

void SizeFitter::Arrange() {
    const auto [designFit, min, max] = _design.ForScreen();
    const Fit fit = _fit.value_or(designFit);
    const IMeasurable& content = node().Require<IMeasurable>();
    if (fit == Fit::Width || fit == Fit::Both) {
        // The new size queues this fitter again; that ends once the length no longer changes.
        rect().SetSize(Axis::Horizontal, glm::clamp(content.PreferredWidth(), min.x, max.x));
    }
    if (fit == Fit::Height || fit == Fit::Both) {
        // Height comes second because it is measured at the width just set.
        rect().SetSize(Axis::Vertical, glm::clamp(content.PreferredHeight(rect().size().x), min.y, max.y));
    }
}

}  // namespace engine
