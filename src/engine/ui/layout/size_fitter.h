#pragma once

#include "engine/ui/layout/layout_controller.h"

namespace engine {

/// Gives its node the size that the node's label or layout needs.
class SizeFitter final : public LayoutController {
public:
    enum class Fit { None, Width, Height, Both };

    void Describe(Fields& fields) override { _design.Describe(fields); }
    /// Overrules the design data, in both orientations.
    void SetFit(Fit fit);

private:
    struct Settings {
        Fit fit = Fit::Both;
        Vec2 min{0};
        Vec2 max{kInfinity};

        void Describe(Fields& fields);
    };

    void AfterLoad() override;
    void OnCreate() override;
    void Arrange() override;

    Oriented<Settings> _design;
    std::optional<Fit> _fit;
};

}  // namespace engine
