/*
 * Turns calls to a location card into what the card shows. The setters write into one set of
 * values through _states.Update, so they can come in any order, even before a look exists.
 * SetState picks the looks and decides whether the button takes a press, and SetSelected switches
 * between the two forms of the state that SetState remembered. The card kinds add to this or
 * override a few of the virtual methods.
 */
#include "game/progression/locations_menu/location_card_view.h"

#include "game/core/controls/base_button_listener.h"
#include "game/economy/currencies/stars.h"

namespace nebrix {
namespace {

using enum LocationCardStateType;
using Values = LocationCardValues;

/// Opens by stars.
class CommonLocationCardView final : public LocationCardView {
    // Shows the stars still missing: 45 needed and 30 owned give "15". The difference is taken at
    // the time of the call, so a later change in stars shows only after another call.
    void SetStarsToUnlock(int count) override {
        _states.Update([&](Values& values) {
            values.lockedIcoState = false;
            values.starsToUnlockText = std::to_string(count - Stars::global().count());
        });
    }
};
ENGINE_COMPONENT(CommonLocationCardView);

/// Stands for the locations still to come, and has one look whatever happens.
class SoonLocationCardView final : public LocationCardView {
public:
    void Describe(engine::Fields& fields) override {
        // The parts of a normal card are still required, because the base class's setters go on
        // using them.
        LocationCardView::Describe(fields);
        fields.Required("soonState", _soonState);
    }

private:
    // The base version is not called, so the remembered state stays Inactive and the button's
    // interactable setting is not changed from here.
    void SetState(LocationCardStateType) override { _soonState->SetActive(true); }

    engine::Ref<engine::Node> _soonState;
};
ENGINE_COMPONENT(SoonLocationCardView);

class TutorialCardView final : public LocationCardView {};
ENGINE_COMPONENT(TutorialCardView);

}  // namespace

ENGINE_COMPONENT(SpecialLocationCardView);

void LocationCardView::Describe(engine::Fields& fields) {
    fields.Required("selectButton", _selectButton);
    fields.Required("states", _states);
}

void LocationCardView::Init(Action select, int mapId, Action showRefresh) {
    _mapId = mapId;
    _selectButton->SetOnClick(std::move(select));
    // The action is kept among the values and not set on a button, because the reset button
    // belongs to a look that may not have been made yet.
    _states.Update([&](Values& values) { values.showRefreshWithMap = showRefresh; });
}

void LocationCardView::SetNameTerm(std::string term) {
    _states.Update([&](Values& values) { values.locationNameTerm = term; });
}

void LocationCardView::SetLockedDescriptionTerm(std::string term) {
    _states.Update([&](Values& values) { values.lockedDescriptionTerm = term; });
}

void LocationCardView::SetPreview(engine::Sprite picture) {
    _states.Update([&](Values& values) { values.ico = picture; });
}

void LocationCardView::SetStarsCount(int current, int max) {
    _states.Update([&](Values& values) { std::tie(values.currentStars, values.maxStars) = {current, max}; });
}

void LocationCardView::SetRankedStarCount(int cycle) {
    _states.Update([&](Values& values) { values.rankedStarCountText = std::to_string(cycle); });
}

void LocationCardView::SetRefreshCost(int amount) {
    // An amount of 20 is shown as "+20".
    _states.Update([&](Values& values) { values.refreshHardCountText = fmt::format("+{0}", amount); });
}

void LocationCardView::SetRefreshWarning(bool isShown) {
    // Separate from the badge that UpdateWarningState controls: this flag is for the mark on the
    // reset button.
    _states.Update([&](Values& values) { values.refreshWarningState = isShown; });
}

void LocationCardView::UpdateWarningState(bool isActive) {
    _states.Update([&](Values& values) { values.isNew = isActive; });
}

void LocationCardView::SetState(LocationCardStateType state) {
    using enum LocationCardViewStates::View;
    // Remembered for SetSelected, which works out the new state from it.
    _currentState = state;
    _selectButton->SetInteractable(state == Inactive || state == CompleteInactive || state == RefreshInactive);
    switch (state) {
        // A selected card shows two looks at once, the active one together with its normal or
        // complete look. The refresh states have a look of their own for each form, so one is
        // enough.
        case Active: return _states.Show({kActive, kInactive}, true);
        case Inactive: return _states.Show({kInactive}, false);
        case Locked: return _states.Show({kLocked}, false);
        case CompleteActive: return _states.Show({kActive, kComplete}, true);
        case CompleteInactive: return _states.Show({kComplete}, false);
        case RefreshActive: return _states.Show({kRefreshActive}, true);
        case RefreshInactive: return _states.Show({kRefreshInactive}, false);
    }
}

// The state's group is kept and only its form changes: CompleteActive with false becomes
// CompleteInactive. Selecting a card that is already selected runs SetState again and so replays
// the selection animation.
void LocationCardView::SetSelected(bool isSelected) {
    switch (_currentState) {
        case Locked: return;
        case Active:
        case Inactive: return SetState(isSelected ? Active : Inactive);
        case CompleteActive:
        case CompleteInactive: return SetState(isSelected ? CompleteActive : CompleteInactive);
        case RefreshActive:
        case RefreshInactive: return SetState(isSelected ? RefreshActive : RefreshInactive);
    }
}

void SpecialLocationCardView::SetOpenIapButtonOnClick(Action openShop) {
    // Stored as a value, so the purchase button gets the action whenever the look that holds it is
    // made.
    _states.Update([&](Values& values) { values.openIapButtonOnClick = openShop; });
}

}  // namespace nebrix
