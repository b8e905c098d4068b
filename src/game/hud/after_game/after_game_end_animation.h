#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace nebrix {

class DoAnimation;

/// The banner of a won or lost match. It removes itself when it has played.
class AfterGameEndAnimation final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(std::function<void()> onAnimationComplete);

private:
    engine::Ref<DoAnimation> _animation;
};

}  // namespace nebrix
