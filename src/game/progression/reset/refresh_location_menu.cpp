/*
 * Shows the form that offers a location's reset, with its name and reward, and turns the top bar
 * to that location's stars meanwhile. ShowWithMap does the work and Show is a shortcut to it; the
 * buttons and the countdown are left to LocationTasksRefresh, which is set up anew at each
 * showing. Hide puts back the top bar state that ShowWithMap remembered, so the two belong in
 * pairs.
 */
#include "game/progression/reset/refresh_location_menu.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/progression/reset/location_tasks_refresh.h"
#include "game/progression/reset/progress_reset.h"
#include "game/progression/store/maps_data_base.h"
#include "game/ui/top_bar/top_bar_view.h"

namespace nebrix {

ENGINE_COMPONENT(RefreshLocationMenu);
ENGINE_COMPONENT(RefreshLocationMenuContext);

void RefreshLocationMenu::Describe(engine::Fields& fields) {
    fields.Required("tasksRefresh", _tasksRefresh);
    fields.Required("locationName", _locationName);
    fields.Required("locationNameColor", _locationNameColor);
    fields.Required("rewardImage", _rewardImage);
    fields.Required("rewardAmountText", _rewardAmountText);
    fields.Operation("Hide", this, &RefreshLocationMenu::Hide);
}

void RefreshLocationMenu::Show() {
    // The empty callback is allowed: LocationTasksRefresh tests it before calling.
    ShowWithMap(MapsDataBase::currentMap, {});
}

void RefreshLocationMenu::ShowWithMap(int mapId, std::function<void()> selectCard) {
    node().SetActive(true);
    node().SetAsLastSibling();
    UpdateVisual(mapId, std::move(selectCard));
    // The form also works without a top bar. The old state has to be read before Stars is set, or
    // Hide would have nothing else to return to.
    if (TopBarView* topBar = ApplicationController::topBar.get()) {
        _previousTopBarState = topBar->staticState();
        topBar->SetStaticState(TopBarState::Stars, true);
        topBar->SetLocationStarsCount(mapId);
    }
}

void RefreshLocationMenu::Hide() {
    node().SetActive(false);
    if (ApplicationController::topBar) ApplicationController::topBar->SetStaticState(_previousTopBarState, true);
}

void RefreshLocationMenu::UpdateVisual(int mapId, std::function<void()> selectCard) {
    _tasksRefresh->Init(mapId, std::move(selectCard));
    _locationName->SetParameter("$", GetLocationName(mapId));
    _rewardImage->SetSprite(MapsDataBase::GetMapResetBonus(mapId).ToTemplate().prototype().sprite());
    if (const std::optional<int> amount = ProgressReset::BonusAmount(mapId)) {
        _rewardAmountText->SetText(fmt::format("x <size=75>{0}</size>", *amount));
    }
}

// The precision in {:.6} cuts the hex text to its first six characters, so a colour written as
// FFCC00FF would enter the tag as FFCC00, without its alpha. The name is translated at each call
// and so follows the current language.
std::string RefreshLocationMenu::GetLocationName(int mapId) const {
    return fmt::format("<color=#{:.6}>{}</color>", _locationNameColor.ToHex(),
                       engine::Localization::Translate(MapsDataBase::GetMap(mapId).design().nameTerm()));
}

}  // namespace nebrix
