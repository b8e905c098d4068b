/*
 * Ties one button to one booster and keeps its look and count up to date. Initialize must come
 * before any tap or count update, since both use what it stores. Later states come through
 * SetState from whoever runs the booster, while count events arrive through Messenger.
 */
#include "game/boosters/bar/activate_booster_button.h"

#include "game/boosters/boosters_base.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/events/messenger.h"

namespace nebrix {

ENGINE_COMPONENT(ActivateBoosterButton);

void ActivateBoosterButton::Describe(engine::Fields& fields) {
    fields.Required("looks", _looks);
    fields.Required("icons", _icons);
    fields.Required("countText", _countText);
    fields.Required("secondsText", _secondsText);
    fields.Required("cooldownFill", _cooldownFill);
    BaseButtonListener::Describe(fields);
}

void ActivateBoosterButton::Initialize(Booster& booster,
                                       std::function<void(Booster&, ActivateBoosterButton&)> activate) {
    _booster = booster;
    // Kept apart from the booster, so that the count can still be read once the Ref is empty.
    _type = booster.boosterType();
    _activate = std::move(activate);
    node().SetName(engine::EnumName(_type));
    for (const auto& icon : _icons) icon->SetSprite(BoostersBase::GetIcon(_type));
    SetState(booster.IsAvailable() ? State::Ready : State::Inactive);
    UpdateCount();
    Messenger::AddListener(GameEvents::UpdateBoostersCount, this, &ActivateBoosterButton::UpdateCount);
}

void ActivateBoosterButton::SetState(State state) {
    _currentState = state;
    ShowOnly(_looks, state);
}

void ActivateBoosterButton::UpdateCount() {
    const int count = BoostersController::GetBoostersCount(_type);
    _countText->SetText(std::to_string(count));
    // Only Inactive is lifted by a new count. Cooldown, for one, stays until the routine that set
    // it ends.
    if (_currentState == State::Inactive && count > 0 && _booster && _booster->IsAvailable()) SetState(State::Ready);
}

void ActivateBoosterButton::OnClick() {
    if (_currentState == State::Ready && _booster) _activate(*_booster, *this);
}

}  // namespace nebrix
