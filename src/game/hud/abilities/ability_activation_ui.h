#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

class AbilityActivationIco;
class DoAnimation;
class ISkinAbility;
class RevengeSpiritFog;

/// Shows the selected skin's ability at work: icons that light up, and a message.
class AbilityActivationUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    void AddIco(AbilityActivationIco& ico);
    void RemoveIco(AbilityActivationIco& ico);
    /// The icons show only while the skin's level has an ability.
    void CheckIcons();
    void ResetView();

    /// `isContinues`: the effect goes on until it is deactivated or cancelled.
    void OnAbilityActivated(const ISkinAbility& ability, bool isContinues);
    void OnAbilityDeactivated(const ISkinAbility& ability);
    void OnAbilityCanceled(const ISkinAbility& ability);

private:
    engine::Routine ShowMessage(std::function<void()> onShown);

    engine::Ref<DoAnimation> _showMessageAnimation;
    engine::Ref<engine::Node> _showMessageAnimationGO;
    engine::Ref<RevengeSpiritFog> _spiritFog;
    std::vector<engine::Ref<AbilityActivationIco>> _icons;
    /// A frequent ability has had its one message of this match.
    bool _isActivated = false;
};

}  // namespace nebrix
