#pragma once

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/events/menu/looks.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class DoAnimation;
class StageEventParameters;

/// One stage's card on the event's popup.
class StageRewardView final : public engine::Component {
public:
    /// The stage to play now; a later one; won, with the only claim button; claimed.
    enum class State { Available, Inactive, Active, Done };

    engine::Signal<> onClaim;

    void Describe(engine::Fields& fields) override;

    void Show(const StageEventParameters& event, int stageIndex);
    /// Covers the card with its locked look, and then lifts that.
    void PrepareViewToUnlockAnimation();
    void PlayUnlockingAnimation();

private:
    void Claim() { onClaim.Emit(); }

    Looks<State> _looks;
    engine::Ref<engine::Label> _stageText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _goalText;
    engine::Ref<engine::Label> _zintsText;
    engine::Ref<DoAnimation> _unlockingAnimation;
};

}  // namespace nebrix
