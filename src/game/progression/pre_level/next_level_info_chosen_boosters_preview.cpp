/*
 * Shows the chosen boosters in a row of places and keeps the row current while the popup is open.
 * OnOpen drops kinds without stock, draws once and then listens for changes of choice and stock;
 * OnClosed ends the listening, so the two calls have to come in pairs. Each change redraws the
 * whole row from BoostersController, which holds the choice, so no copy of it is kept here. The
 * two sub-menu buttons switch the sub-menu and the look of the preview's button together.
 */
#include "game/progression/pre_level/next_level_info_chosen_boosters_preview.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/messenger.h"

namespace nebrix {

/// One place of the choice, filled or empty.
class BoosterPreviewIcon final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("previewBackgroundActiveState", _previewBackgroundActiveState);
        fields.Required("previewBackgroundInactiveState", _previewBackgroundInactiveState);
        fields.Required("icon", _icon);
        fields.Required("countText", _countText);
    }

    // Doesn't change which background shows, so a place that gets filled needs ToActiveState as
    // well.
    void UpdateUI(const engine::Sprite& icon, int count) {
        _icon->SetSprite(icon);
        _countText->SetText(std::to_string(count));
    }
    void ToActiveState() { SetFilled(true); }
    void ToInactiveState() { SetFilled(false); }

private:
    void SetFilled(bool isFilled) {
        _previewBackgroundActiveState->SetActive(isFilled);
        _previewBackgroundInactiveState->SetActive(!isFilled);
    }

    /// Carries the icon and the count.
    engine::Ref<engine::Node> _previewBackgroundActiveState;
    engine::Ref<engine::Node> _previewBackgroundInactiveState;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _countText;
};
ENGINE_COMPONENT(BoosterPreviewIcon);

namespace {

// One template serves both buttons: `Opens` picks the preview's state and the menu's visibility,
// so a press can't set the two to opposite values.
template <bool Opens>
class BoostersSubMenuButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("menu", _menu);
        fields.Required("boostersPreview", _boostersPreview);
        fields.Operation("OnClick", this, &BoostersSubMenuButton::OnClick);
        BaseButtonListener::Describe(fields);
    }

private:
    void OnClick() override {
        Opens ? _boostersPreview->ToActiveState() : _boostersPreview->ToInactiveState();
        _menu->SetActive(Opens);
    }

    engine::Ref<engine::Node> _menu;
    engine::Ref<NextLevelInfoChosenBoostersPreview> _boostersPreview;
};
using OpenBoostersSubMenuButton = BoostersSubMenuButton<true>;
using CloseBoostersSubmenuButton = BoostersSubMenuButton<false>;
ENGINE_COMPONENT(OpenBoostersSubMenuButton);
ENGINE_COMPONENT(CloseBoostersSubmenuButton);

}  // namespace

ENGINE_COMPONENT(NextLevelInfoChosenBoostersPreview);

void NextLevelInfoChosenBoostersPreview::Describe(engine::Fields& fields) {
    fields.Required("activeStateBoosterButton", _activeStateBoosterButton);
    fields.Required("inactiveStateBoosterButton", _inactiveStateBoosterButton);
    fields.Required("boostersPreview", _boostersPreview);
}

void NextLevelInfoChosenBoostersPreview::TryDeselectBoosters() {
    // A copy, because UnChooseBooster may change the controller's list while the loop walks it.
    const std::vector<BoosterType> chosen = BoostersController::chosenBoostersList();
    for (const BoosterType type : chosen) {
        if (BoostersController::GetBoostersCount(type) == 0) BoostersController::UnChooseBooster(type);
    }
}

void NextLevelInfoChosenBoostersPreview::OnOpen() {
    // Runs before the listeners are connected, so dropping several kinds costs one redraw here and
    // not one for each.
    TryDeselectBoosters();
    UpdateUI();
    // The signals pass the booster's type, which a full redraw doesn't need, so the lambda drops
    // it.
    const auto update = [this](BoosterType) { UpdateUI(); };
    BoostersController::boosterSelected().Connect(this, update);
    BoostersController::boosterUnselected().Connect(this, update);
    Messenger::AddListener(GameEvents::UpdateBoostersCount, this, &NextLevelInfoChosenBoostersPreview::UpdateUI);
}

void NextLevelInfoChosenBoostersPreview::OnClosed() {
    // Undoes the three connections made in OnOpen; a connection added there needs its counterpart
    // here.
    BoostersController::boosterSelected().Disconnect(this);
    BoostersController::boosterUnselected().Disconnect(this);
    Messenger::TryRemoveListener(GameEvents::UpdateBoostersCount, this, &NextLevelInfoChosenBoostersPreview::UpdateUI);
}

void NextLevelInfoChosenBoostersPreview::UpdateUI() {
    const std::vector<BoosterType>& chosen = BoostersController::chosenBoostersList();
    for (size_t i = 0; i < _boostersPreview.size(); ++i) {
        BoosterPreviewIcon& place = *_boostersPreview[i];
        // Places fill from the first in list order. With three places and two chosen kinds, places
        // 0 and 1 show them and 2 is empty; kinds beyond the last place aren't shown.
        if (i >= chosen.size()) {
            place.ToInactiveState();
            continue;
        }
        place.ToActiveState();
        place.UpdateUI(BoosterContainer::LoadFromResources(chosen[i]).iconWithOutline,
                       BoostersController::GetBoostersCount(chosen[i]));
    }
}

void NextLevelInfoChosenBoostersPreview::SetState(bool isActive) {
    _activeStateBoosterButton->SetActive(isActive);
    _inactiveStateBoosterButton->SetActive(!isActive);
}

}  // namespace nebrix
