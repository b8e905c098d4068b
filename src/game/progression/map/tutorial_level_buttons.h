#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nebrix {

/// The row of the tutorial's levels: each child is a TutorialLevelButton. They take their looks once.
class TutorialLevelButtons final : public engine::Component {
public:
    void Init(const std::function<void(int levelId)>& onClick);
    void UpdateWarningState();
};

}  // namespace nebrix
