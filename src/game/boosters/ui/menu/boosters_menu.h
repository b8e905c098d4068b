/*
 * Declares the boosters menu, which pairs a list of cards with a detail panel for the selected
 * one. Initialize passes the overlays on to the special boosters button and has to run before that
 * button is clicked. Show and Hide only switch the node, and the enabling and disabling that
 * follow do the selecting, drawing and subscribing.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

class CharacteristicView;
class DoAnimation;
class OpenSpecialBoostersMenu;
class UIOverlaysController;
class UpgradeBoosterButton;

namespace menu {
class BoosterView;
}

/// The screen on which boosters are looked at, chosen and upgraded: a card for each kind, and the selected one in
/// detail.
class BoostersMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(UIOverlaysController& overlays);
    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }

    /// Does not refresh.
    void SelectBooster(menu::BoosterView& card);
    // Needs a selected card, which exists from the first OnEnable on.
    BoosterType GetSelectedBoosterType() const;
    void UpdateViews();

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateBoostersViews();
    void UpdateUpgradeMenuViews();
    void UpdateRows(BoosterType type);

    void Choose();
    void Unchoose();
    void Upgrade();

    std::vector<engine::Ref<menu::BoosterView>> _boosters;
    // Index in _boosters of the card selected on each opening. Taps change _selectedBooster and
    // leave this as it is.
    int _selectedBoosterId = 0;
    engine::Ref<OpenSpecialBoostersMenu> _openSpecialBoostersMenu;

    // The detail panel.
    engine::Ref<engine::Image> _icon;
    engine::Ref<DoAnimation> _iconAnimation;
    engine::Ref<engine::Node> _defaultLook, _maxLook, _selectedFrame;
    engine::Ref<engine::Label> _nameText, _descriptionText, _levelText, _hintStarsText;
    std::vector<engine::Ref<CharacteristicView>> _characteristicViews;
    engine::Ref<UpgradeBoosterButton> _upgradeButton;
    engine::Ref<engine::Node> _chooseButton, _inactiveChooseButton, _unchooseButton, _hintPanel;

    // The card under view, not necessarily a chosen kind.
    engine::Ref<menu::BoosterView> _selectedBooster;
};

}  // namespace nebrix
