#pragma once

#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace nebrix {

/// The label in front of a hole, with its name and level. It is a child of the hole.
class Name final : public engine::Component {
public:
    static constexpr std::string_view kCloneName = "Clone";

    void Describe(engine::Fields& fields) override;

    /// Shows the hole's name and its present level.
    void UpdateName();
    /// `level` counts from 1.
    void SetName(std::string_view name, int level);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    std::vector<engine::Color> _colorList;
    float _zKoef = 1.4f;
    /// Its scale in the world is `textScale` times the hole's width to the power of `growth`.
    float _textScale = 1;
    float _growth = 1;
};

}  // namespace nebrix
