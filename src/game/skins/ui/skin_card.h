#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseSkin;
class SkinSkillsLinks;

enum class SkillType { None, Freezing, Magnet };

/// One skin on the shelf of the skins menu.
class SkinCard final : public engine::Component {
public:
    /// Both with the skin's id.
    engine::Signal<int> onSelect;
    engine::Signal<int> onShop;

    /// The shop sells it: it is a shop skin, or the one that can also be had before its stars are earned.
    static bool IsOnSale(const BaseSkin& skin);
    static int MissingStars(const BaseSkin& skin);
    /// It is locked, and has a text that says what opens it.
    static bool HasUnlockHint(const BaseSkin& skin);

    void Describe(engine::Fields& fields) override;

    int skinId() const { return _skinId; }
    void SetSkin(const BaseSkin& skin, int skinId, bool isSelected);
    void SetVIPStatus(bool isVip) { _vipLabel->SetActive(isVip); }
    void SetSkill(SkillType skill);
    void UpdateWarningStatus();

private:
    void OnCreate() override;
    void OnClick();
    void SetStatus();
    void ShowLevel();

    engine::Ref<engine::Node> _selectedFrame;
    engine::Ref<engine::Node> _selectedIapFrame;
    engine::Ref<engine::Node> _iapFrame;
    engine::Ref<engine::Node> _vipLabel;
    engine::Ref<engine::Node> _warningIco;
    /// Named after the skin, for the ribbon of a skin that is new since the player first saw it.
    engine::Ref<engine::Node> _newItemMark;
    engine::Ref<engine::Node> _lvlUpIco;
    engine::Ref<engine::Node> _lockIco;
    engine::Ref<engine::Image> _preview;
    engine::Ref<engine::Label> _name;
    engine::Ref<engine::Label> _unlockHint;
    engine::Ref<engine::Node> _starsHint;
    engine::Ref<engine::Label> _starsToUnlockText;
    engine::Ref<engine::Button> _iapButton;
    engine::Ref<engine::Node> _priceView;
    engine::Ref<engine::Label> _priceText;
    std::vector<engine::Ref<engine::Label>> _levelTexts;
    engine::Ref<engine::Node> _levelView;
    engine::Ref<engine::Node> _evolvedLevelView;
    engine::Ref<engine::Node> _maxLevelView;
    engine::Ref<SkinSkillsLinks> _skinSkills;
    const BaseSkin* _skin = nullptr;
    int _skinId = 0;
};

}  // namespace nebrix
