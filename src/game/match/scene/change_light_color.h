#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace nebrix {

/// Lets a skin ability tint the light on its node, until the next match.
class ChangeLightColor final : public engine::Component {
public:
    void ChangeColor(engine::Color color);
    void ResetColor() { ChangeColor(_defaultColor); }

private:
    void OnCreate() override;

    engine::Color _defaultColor;
};

}  // namespace nebrix
