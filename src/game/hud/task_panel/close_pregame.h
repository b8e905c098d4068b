#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// Leaves the task panel for the level map.
class ClosePregame final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void DoClosePregame();

private:
    engine::Ref<engine::Node> _pregameForm;
};

}  // namespace nebrix
