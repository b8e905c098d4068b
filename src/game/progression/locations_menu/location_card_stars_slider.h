#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

/// A location's stars as a bar with its "12/45".
class LocationCardStarsSlider final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetCount(int current, int max);

private:
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Label> _starsCountText;
};

}  // namespace nebrix
