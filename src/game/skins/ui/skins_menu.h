#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nebrix {

/// The screen on which skins are chosen, bought and upgraded.
class SkinsMenu final : public engine::Component {
public:
    // TODO: skins menu
    void Show(std::function<void()> /*closeAction*/) {}
};

}  // namespace nebrix
