/*
 * Two map buttons clear a running bounce on their own node when clicked. RefreshTasksMenuButton
 * passes the click on to the callback given to Init, while OpenResetForm shows the menu given to
 * SetDependencies, so each needs that call before its first click.
 */
#include "game/progression/reset/refresh_tasks_menu_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "game/progression/reset/progress_reset.h"
#include "game/progression/reset/refresh_location_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix {
namespace {

// The tweens go first: one still running would write its own scale over the reset to 1.
void StopBounce(engine::Node& button) {
    engine::Tween::KillAllOf(button);
    button.SetLocalScale(engine::Vec3(1));
}

}  // namespace

ENGINE_COMPONENT(RefreshTasksMenuButton);
ENGINE_COMPONENT(OpenResetForm);

void RefreshTasksMenuButton::Describe(engine::Fields& fields) {
    fields.Required("warning", _warning);
    fields.Required("bonusText", _bonusText);
    BaseButtonListener::Describe(fields);
}

void RefreshTasksMenuButton::Init(std::function<void()> onClick) {
    SetOnClick(std::move(onClick));
    _warning->SetActive(MapDataExtension::HasAllStars(MapsDataBase::GetMap(MapsDataBase::currentMap)));
    // Without a bonus amount the label keeps the text it had; an amount of 50 shows as "+50".
    if (const std::optional<int> amount = ProgressReset::BonusAmount(MapsDataBase::currentMap)) {
        _bonusText->SetText(fmt::format("+{0}", *amount));
    }
}

void RefreshTasksMenuButton::OnClick() {
    StopBounce(node());
    BaseButtonListener::OnClick();
}

void OpenResetForm::Describe(engine::Fields& fields) {
    fields.Optional("warningIco", _warningIco);
    BaseButtonListener::Describe(fields);
}

void OpenResetForm::SetDependencies(RefreshLocationMenu& menu) {
    _menu = menu;
}

void OpenResetForm::OnClick() {
    _menu->Show();
    // The icon is optional, so a button without one skips this step.
    if (_warningIco) _warningIco->SetActive(false);
    StopBounce(node());
}

}  // namespace nebrix
