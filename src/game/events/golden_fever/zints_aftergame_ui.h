#pragma once

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class ButtonEffect;
class DoAnimation;

/// Offers the coins of a golden-fever match, and the shop, and then leaves for the map.
class ZintsAftergameUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(int count);

private:
    void ActivateButton();
    void OnClaim();
    engine::Routine Leave();

    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::Button> _openIAPButton;
    engine::Ref<engine::Label> _countText;
    /// The claim waits for its end.
    engine::Ref<DoAnimation> _showAnimation;
    float _beforeExitDelay = 1;
    int _zintsCount = 0;
};

}  // namespace nebrix
