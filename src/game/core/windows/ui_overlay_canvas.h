#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

/// A service that builds its windows on the overlay canvas.
class UIOverlayInitializer : public engine::Component {
public:
    virtual void Init(engine::Node& canvas) = 0;
};

/// The canvas above every scene. It hands itself to the overlay services once, late in the boot.
class UIOverlayCanvas final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Removes this component; the canvas stays.
    void InitContexts();

private:
    void OnStart() override;

    std::vector<engine::Ref<UIOverlayInitializer>> _overlays;
};

}  // namespace nebrix
