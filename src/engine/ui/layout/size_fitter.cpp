#include "engine/ui/layout/layout_controller.h"

namespace engine {

/// Gives its node the size that the node's label or layout needs.
class SizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override { _design.Describe(fields); }

private:
    enum class Fit { None, Width, Height, Both };

    struct Settings {
        Fit fit = Fit::Both;
        Vec2 min{0};
        Vec2 max{kInfinity};

        void Describe(Fields& fields) {
            fields.Optional("fit", fit);
            fields.Optional("min", min);
            fields.Optional("max", max);
        }
    };

    void AfterLoad() override {
        _design.ForLandscape();
        node().Require<IMeasurable>();
    }

    void OnCreate() override {
        LayoutController::OnCreate();
        if (_design.Differs()) Screen::onResized().Connect(this, [this] { Invalidate(node()); });
    }

    void Arrange() override {
        const auto [fit, min, max] = _design.ForScreen();
        const IMeasurable& content = node().Require<IMeasurable>();
        if (fit == Fit::Width || fit == Fit::Both) {
            rect().SetSize(Axis::Horizontal, glm::clamp(content.PreferredWidth(), min.x, max.x));
        }
        if (fit == Fit::Height || fit == Fit::Both) {
            rect().SetSize(Axis::Vertical, glm::clamp(content.PreferredHeight(rect().size().x), min.y, max.y));
        }
    }

    Oriented<Settings> _design;
};

ENGINE_COMPONENT(SizeFitter);

}  // namespace engine
