/*
 * Declares the panel that shows the selected skin before a level. The ability view and the menu
 * button are only forward-declared, as their classes live in the .cpp file and nothing else needs
 * their definitions.
 */
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseSkin;
class NextLevelInfoOpenSkinsMenuButton;
class NextLevelSkinAbilityView;
class SkinsMenuContext;

/// The selected skin in the pre-level popup, with its level and ability. A press opens the skins menu.
class NextLevelSkinInfoView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Call once before the button can be pressed; the panel stays undrawn until UpdateUI.
    void Initialize(SkinsMenuContext& skinsMenu);
    void UpdateUI();

private:
    void SetSkinLevel(const BaseSkin& skin);
    void CheckAbilities(const BaseSkin& skin);

    engine::Ref<engine::Image> _skinPreviewIcon;
    engine::Ref<engine::Label> _skinPreviewName;
    engine::Ref<engine::Node> _skinUpgradeIsAvailableHint;
    engine::Ref<engine::Node> _vipSkinIco;
    engine::Ref<engine::Node> _previewStroke;
    engine::Ref<engine::Node> _frostAbility;
    engine::Ref<engine::Node> _magnetoAbility;
    // SetSkinLevel keeps just one of these three level views active at a time.
    engine::Ref<engine::Node> _skinLevelView;
    engine::Ref<engine::Node> _evolvedSkinLevelView;
    engine::Ref<engine::Node> _evolvedSkinMaxLevelView;
    engine::Ref<engine::Label> _skinLevelText;
    engine::Ref<engine::Label> _evolvedSkinLevelText;
    engine::Ref<NextLevelSkinAbilityView> _abilityView;
    engine::Ref<NextLevelInfoOpenSkinsMenuButton> _openSkinsMenuButton;
};

}  // namespace nebrix
