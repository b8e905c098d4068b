#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// What a mode shows on the after-game menu beside the tasks.
class AfterGameSubMenu : public engine::Component {
public:
    /// Takes the figures of the match that has ended.
    virtual void Initialize() = 0;
    virtual void Show() { node().SetActive(true); }
};

}  // namespace nebrix
