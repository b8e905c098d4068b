#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace nebrix {

/// The cells that the top bar shows, as flags.
enum class TopBarState : uint8_t { Nothing = 0, SoftMoney = 1, HardMoney = 2, Energy = 4, Stars = 8 };

constexpr TopBarState operator|(TopBarState a, TopBarState b) {
    return static_cast<TopBarState>(static_cast<int>(a) | static_cast<int>(b));
}

class TopBarView final : public engine::Component {
public:
    // TODO: top bar
    TopBarState staticState() const { return TopBarState::Nothing; }
    void SetStaticState(TopBarState, bool /*isAnimated*/) {}
};

}  // namespace nebrix
