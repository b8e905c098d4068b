/*
 * Keeps the values of a location card and the looks that display them. A look is made from its
 * template when it is first needed, so a change must reach both the looks that exist and those
 * made later. Update stores the change and passes it to the existing looks, while Show fills a new
 * look from the stored values. Show also hides the other looks and plays the selection animation.
 */
#include "game/progression/locations_menu/location_card_view_states.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/animation/do_animation.h"
#include "game/progression/locations_menu/location_card_stars_slider.h"
#include "game/progression/reset/refresh_tasks_menu_button.h"

namespace nebrix {

using SpecialLocationCardOpenIapButton = BaseButtonListener;

/// One look of a card. The looks differ only in which of these parts their templates have.
class LocationCardViewState final : public engine::Component {
public:
    // Everything is optional because one class serves all the templates; a part that a template
    // lacks stays null, and Apply skips it.
    void Describe(engine::Fields& fields) override {
        fields.Optional("locationName", _locationName);
        fields.Optional("ico", _ico);
        fields.Optional("starsSlider", _starsSlider);
        fields.Optional("warningIco", _warningIco);
        fields.Optional("description", _description);
        fields.Optional("lockIco", _lockIco);
        fields.Optional("starsCountToUnlock", _starsCountToUnlock);
        fields.Optional("openIapButton", _openIapButton);
        fields.Optional("refreshTasksButton", _refreshTasksButton);
        fields.Optional("warningIcon", _warningIcon);
        fields.Optional("refreshHardCountText", _refreshHardCountText);
        fields.Optional("rankedStarsCountText", _rankedStarsCountText);
        fields.Optional("selectAnimation", _selectAnimation);
    }

    // Writes every value again, not only the changed one, so the same call serves both a new look
    // and an update.
    void Apply(const LocationCardValues& values) {
        if (_locationName) _locationName->SetTerm(values.locationNameTerm);
        if (_ico) _ico->SetSprite(values.ico);
        if (_starsSlider) _starsSlider->SetCount(values.currentStars, values.maxStars);
        if (_warningIco) _warningIco->SetActive(values.isNew);
        if (_description) {
            // The description's "$" parameter gets the same text as the separate star label below,
            // so the two agree in a look that has both.
            _description->SetParameter("$", values.starsToUnlockText);
            _description->SetTerm(values.lockedDescriptionTerm);
        }
        if (_lockIco) _lockIco->SetActive(values.lockedIcoState);
        if (_starsCountToUnlock) _starsCountToUnlock->SetText(values.starsToUnlockText);
        if (_openIapButton) _openIapButton->SetOnClick(values.openIapButtonOnClick);
        if (_refreshTasksButton) _refreshTasksButton->SetOnClick(values.showRefreshWithMap);
        if (_warningIcon) _warningIcon->SetActive(values.refreshWarningState);
        if (_refreshHardCountText) _refreshHardCountText->SetText(values.refreshHardCountText);
        if (_rankedStarsCountText) _rankedStarsCountText->SetText(values.rankedStarCountText);
    }

    void PlaySelectAnimation() {
        if (_selectAnimation) _selectAnimation->Play();
    }

private:
    engine::Ref<engine::Label> _locationName;
    engine::Ref<engine::Image> _ico;
    engine::Ref<LocationCardStarsSlider> _starsSlider;
    /// The badge of a newly opened location.
    engine::Ref<engine::Node> _warningIco;
    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Node> _lockIco;
    engine::Ref<engine::Label> _starsCountToUnlock;
    engine::Ref<SpecialLocationCardOpenIapButton> _openIapButton;
    engine::Ref<RefreshTasksButton> _refreshTasksButton;
    /// The mark on the reset button.
    engine::Ref<engine::Node> _warningIcon;
    engine::Ref<engine::Label> _refreshHardCountText;
    engine::Ref<engine::Label> _rankedStarsCountText;
    engine::Ref<DoAnimation> _selectAnimation;
};
ENGINE_COMPONENT(LocationCardViewState);

void LocationCardViewStates::Describe(engine::Fields& fields) {
    // The parent under which Show makes the looks.
    fields.Required("root", _root);
    // The keys are tied to the View enumerators, which also index _views; a new look needs an
    // enumerator, a key here and a case in LocationCardView::SetState.
    fields.Required("active", _views[kActive]);
    fields.Required("inactive", _views[kInactive]);
    fields.Required("locked", _views[kLocked]);
    fields.Required("complete", _views[kComplete]);
    fields.Required("refreshActive", _views[kRefreshActive]);
    fields.Required("refreshInactive", _views[kRefreshInactive]);
}

void LocationCardViewStates::Update(const std::function<void(LocationCardValues&)>& change) {
    // The change goes into the stored values first, so it is kept even when no look has been made.
    change(_values);
    for (const auto& link : _views) {
        // Asks only for looks that already exist, so setting a value does not create any.
        if (LocationCardViewState* view = link.TryGetInstance()) view->Apply(_values);
    }
}

void LocationCardViewStates::Show(std::initializer_list<View> views, bool isSelected) {
    // Hides all existing looks first, including those about to be shown again, so nothing of the
    // previous state stays visible.
    for (const auto& link : _views) {
        if (LocationCardViewState* view = link.TryGetInstance()) view->node().SetActive(false);
    }
    for (const View which : views) {
        // The callback brings a new look up to date with every change made before it existed;
        // without it the look would show the template's own contents.
        LocationCardViewState& view =
            _views[which].GetInstance(*_root, [this](LocationCardViewState& made) { made.Apply(_values); });
        view.node().SetActive(true);
        // The glow of the selection lies beneath the card.
        if (which == kActive) view.node().SetAsFirstSibling();
        // Played after the look has been switched on. For a selected card with two looks, each of
        // them that has an animation plays it.
        if (isSelected) view.PlaySelectAnimation();
    }
}

}  // namespace nebrix
