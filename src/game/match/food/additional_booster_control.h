#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

/// The icon of a dropped booster, which shows itself in the middle of the screen and then jumps to the match's
/// counter, where it stays. Its node is named after the booster's kind.
class AdditionalBoosterControl final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Fly(engine::Node& slot, engine::Label& counterLabel, bool isGotByAbility);

private:
    engine::Routine Flight(engine::Ref<engine::Node> slot, engine::Ref<engine::Label> counterLabel,
                           bool isGotByAbility);

    float _shownScale = 4;
    /// In canvas units.
    float _jumpPower = 100;
};

}  // namespace nebrix
