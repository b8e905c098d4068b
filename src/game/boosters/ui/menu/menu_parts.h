#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_characteristics.h"
#include "game/boosters/booster_type.h"
#include "game/boosters/state_looks.h"
#include "game/core/controls/base_button_listener.h"

namespace nebrix {

class BoostersMenu;
class DoAnimation;
class UIOverlaysController;

namespace menu {

/// One kind's card, which a tap selects.
class BoosterView final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;

    /// Being selected clears the kind's mark as new.
    void Refresh(bool isSelected);
    void PlaySelectAnimation();
    BoosterType boosterType() const;

private:
    void OnClick() override;

    engine::Ref<DoAnimation> _selectAnimation;
    engine::Ref<engine::Node> _selectedFrame, _warningSign, _stock, _upgradeable;
};

}  // namespace menu

/// One value of a booster, and what the next level adds to it.
class CharacteristicView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetParameters(const CharacteristicViewParameters& parameters, float difference);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _valueText, _differenceText;
};

/// The look of the upgrade button: its prices, and whether they can be paid.
class UpgradeBoosterButton final : public engine::Component {
public:
    enum class State { Active, Inactive, Max };

    void Describe(engine::Fields& fields) override;
    void Refresh(BoosterType type);

private:
    StateLooks<State> _looks;
    engine::Ref<engine::Node> _offer;
    /// Each is shown and hidden with its parent.
    engine::Ref<engine::Label> _softPrice, _hardPrice;
};

/// Opens the screen of booster packs, which it creates the first time.
class OpenSpecialBoostersMenu final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;
    void Initialize(UIOverlaysController& overlays, engine::Node& parent);

private:
    void OnClick() override;

    engine::Template<> _template;
    engine::Ref<UIOverlaysController> _overlays;
    engine::Ref<engine::Node> _parent, _menu;
};

}  // namespace nebrix
