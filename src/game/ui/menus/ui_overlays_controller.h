#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

/// Knows the screens that open over a menu. Those that buttons create become children of its node.
class UIOverlaysController final : public engine::Component {
public:
    /// Every menu scene has one; throws elsewhere.
    static UIOverlaysController& OfScene();

    void Add(engine::Node& overlay) { _overlays.emplace_back(overlay); }
    bool IsAnyActive() const;

private:
    std::vector<engine::Ref<engine::Node>> _overlays;
};

}  // namespace nebrix
