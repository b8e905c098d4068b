#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseSkin;
class DoAnimation;
class SkinStat;
class SkinUpgradeButton;

/// Shows the ability that a skin's next level brings, and asks before it is paid for.
class SkinEvolvePopup final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::function<void()> evolve);
    /// For a skin below its last level.
    void SetSkin(const BaseSkin& skin);
    void Show();
    void Hide() { node().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckPrice();

    engine::Ref<SkinUpgradeButton> _confirmButton;
    engine::Ref<engine::Image> _abilityIcon;
    std::vector<engine::Ref<SkinStat>> _abilityStats;
    engine::Ref<engine::Label> _abilityDescription;
    engine::Ref<engine::Label> _evolveDescLvl;
    engine::Ref<DoAnimation> _showAnimation;
    engine::Ref<DoAnimation> _flashAnimation;
    const BaseSkin* _skin = nullptr;
};

}  // namespace nebrix
