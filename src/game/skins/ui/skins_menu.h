#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class ScrollView;
}

namespace nebrix {

class BaseSkin;
class DoAnimation;
class SkinAbilityUI;
class SkinBuyButton;
class SkinCard;
class SkinEvolveButton;
class SkinEvolvePopup;
class SkinPreview;
class SkinStat;
class SkinUnlockHint;
class SkinUpgradeButton;

struct SkinsMenuAnimations {
    engine::Ref<DoAnimation> openAnimation;
    engine::Ref<DoAnimation> statsAnimation;
    engine::Ref<DoAnimation> buttonsAnimation;

    void Describe(engine::Fields& fields);
};

/// The screen on which skins are chosen, bought and upgraded. Its own selection may be a skin that the player does
/// not own; only an owned one becomes the catalogue's.
class SkinsMenu final : public engine::Component {
public:
    /// The ids in the order of their cards: the remote order if that names every skin once, else the settings'.
    static std::vector<int> ViewOrder();

    void Describe(engine::Fields& fields) override;

    /// Opens on the skin that the player wears.
    void Show(std::function<void()> closeAction = {});
    void Hide();

    void SelectSkin(int skinId);
    void BuySkin();
    void UpgradeSkin();
    void ShowEvolvePopup();
    void OpenIAPToSkin();
    void UpdateVisual();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    BaseSkin& selectedSkin() const;
    void UpdatePreview();
    void UpdateActions();
    void UpdateCards();
    void UpdateStats();
    void AnimateCards(int selectedIndex);
    engine::Routine ScrollTo(int cardIndex);

    engine::Ref<SkinEvolvePopup> _evolvePopup;
    SkinsMenuAnimations _animations;
    engine::Ref<SkinUpgradeButton> _skinUpgradeButton;
    engine::Ref<SkinBuyButton> _skinBuyButton;
    engine::Ref<SkinEvolveButton> _skinEvolveButton;
    engine::Ref<engine::Node> _skinIAPButton;
    engine::Ref<SkinUnlockHint> _skinUnlockHint;
    engine::Ref<SkinPreview> _skinPreview;
    engine::Ref<SkinAbilityUI> _abilityUI;
    engine::Ref<SkinStat> _speedStat;
    engine::Ref<SkinStat> _sizeStat;
    engine::Ref<SkinStat> _timeStat;
    engine::Ref<SkinStat> _rewardStat;
    engine::Ref<engine::ScrollView> _scrollView;
    engine::Template<SkinCard> _card;
    float _animationStartScale = 0;
    float _animationEndScale = 1;

    std::vector<engine::Ref<SkinCard>> _skinCards;
    std::function<void()> _closeAction;
    int _selectedSkinId = 0;
};

}  // namespace nebrix
