/*
 * Implements the pieces of the boosters menu: the cards, the characteristic rows, the upgrade
 * button and the button that opens the special menu. A tapped card reports itself to the
 * BoostersMenu above it, which then refreshes the cards and the upgrade button in turn. The pieces
 * take their data from the menu's calls or the controllers, and do not refresh one another.
 */
#include "game/boosters/ui/menu/menu_parts.h"

#include "game/boosters/boosters_controller.h"
#include "game/boosters/ui/booster_face.h"
#include "game/boosters/ui/menu/boosters_menu.h"
#include "game/core/animation/do_animation.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {

// Registered under a name of its own, because the popup's tile is also a class called BoosterView.
ENGINE_COMPONENT_AS(menu::BoosterView, "BoosterCard");
ENGINE_COMPONENT(CharacteristicView);
ENGINE_COMPONENT(UpgradeBoosterButton);
ENGINE_COMPONENT(OpenSpecialBoostersMenu);

void menu::BoosterView::Describe(engine::Fields& fields) {
    fields.Required("selectAnimation", _selectAnimation);
    fields.Required("selectedFrame", _selectedFrame);
    fields.Required("warningSign", _warningSign);
    fields.Required("stock", _stock);
    fields.Required("upgradeable", _upgradeable);
    BaseButtonListener::Describe(fields);
}

void menu::BoosterView::Refresh(bool isSelected) {
    const BoosterType type = boosterType();
    // Cleared before it is read below, so a new kind loses its sign in the same refresh that
    // selects it.
    if (isSelected && BoostersController::IsBoosterNeedOpenWarning(type))
        BoostersController::SetIsBoosterNeedWarning(type, false);
    const bool isNew = BoostersController::IsBoosterNeedOpenWarning(type);
    // A chosen kind without stock is passed as not chosen, so the face shows it as Zero and not as
    // Active.
    node().Require<BoosterFace>().Refresh(IsBoosterChosen(type) && BoostersController::GetBoostersCount(type) > 0);
    _selectedFrame->SetActive(isSelected);
    _warningSign->SetActive(isNew);
    _stock->SetActive(!isNew);
    _upgradeable->SetActive(IsUpgradeAffordable(type));
}

void menu::BoosterView::PlaySelectAnimation() {
    _selectAnimation->Play();
}

BoosterType menu::BoosterView::boosterType() const {
    return node().Require<BoosterFace>().boosterType();
}

void menu::BoosterView::OnClick() {
    PlaySelectAnimation();
    BoostersMenu& menu = *node().GetInParents<BoostersMenu>();
    menu.SelectBooster(*this);
    // SelectBooster does not redraw. Refreshing the whole menu also takes the frame off the card
    // selected before.
    menu.UpdateViews();
}

void CharacteristicView::Describe(engine::Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("valueText", _valueText);
    fields.Required("differenceText", _differenceText);
}

void CharacteristicView::SetParameters(const CharacteristicViewParameters& parameters, float difference) {
    _icon->SetSprite(parameters.icon);
    _valueText->SetText(engine::Format("{0}", parameters.value));
    // A negative number brings its own sign: 0.5 reads "(+0.5)" and -2 reads "(-2)", while zero
    // leaves the text empty.
    const char* format = difference > 0 ? "(<color=#6BE62E>+{0}</color>)" : "(<color=#6BE62E>{0}</color>)";
    _differenceText->SetText(difference == 0 ? "" : engine::Format(format, difference));
}

void UpgradeBoosterButton::Describe(engine::Fields& fields) {
    fields.Required("looks", _looks);
    fields.Required("offer", _offer);
    fields.Required("softPrice", _softPrice);
    fields.Required("hardPrice", _hardPrice);
}

void UpgradeBoosterButton::Refresh(BoosterType type) {
    const IBoosterCharacteristics* next = GetNextLevel(type);
    _offer->SetActive(next != nullptr);
    // There is no price to show at the highest level, and the offer is already hidden.
    if (!next) return ShowOnly(_looks, State::Max);

    ShowOnly(_looks, IsUpgradeAffordable(type) ? State::Active : State::Inactive);
    _softPrice->SetText(std::to_string(next->upgradePriceSoft));
    _hardPrice->SetText(std::to_string(next->upgradePriceHard));
    // A free level still shows a soft price of 0. Prices of 0 soft and 5 hard show only the hard
    // one, and 100 and 5 show both.
    _softPrice->node().parent()->SetActive(next->upgradePriceSoft > 0 || next->upgradePriceHard <= 0);
    _hardPrice->node().parent()->SetActive(next->upgradePriceHard > 0);
}

void OpenSpecialBoostersMenu::Describe(engine::Fields& fields) {
    fields.Required("template", _template);
    BaseButtonListener::Describe(fields);
}

// Must run before the first click, which uses both references.
void OpenSpecialBoostersMenu::Initialize(UIOverlaysController& overlays, engine::Node& parent) {
    _overlays = overlays;
    _parent = parent;
}

void OpenSpecialBoostersMenu::OnClick() {
    // The menu is created on the first click and registered with the overlays once. Later clicks
    // only show the same node again.
    if (!_menu) {
        _menu = _template.Instantiate(*_parent);
        _overlays->Add(*_menu);
    }
    _menu->SetActive(true);
}

}  // namespace nebrix
