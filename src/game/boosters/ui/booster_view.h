#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// A booster's tile in the pre-level popup, which chooses it for the next match.
class BoosterView final : public engine::Component {
public:
    void UpdateState();
};

}  // namespace nebrix
