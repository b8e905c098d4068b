#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// Leaves the task panel for the level map.
class ClosePregame final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The shop button, which the form may borrow, returns under `buttonsFolder`.
    void Intiialize(engine::Ref<engine::Node> shop, engine::Ref<engine::Node> buttonsFolder);
    void DoClosePregame();

private:
    engine::Ref<engine::Node> _pregameForm;
    engine::Ref<engine::Node> _shop;
    engine::Ref<engine::Node> _buttonsFolder;
};

}  // namespace nebrix
