/*
 * Sells the next locked common location for gems, through a button that opens a dialog and a buy
 * button inside it. Each step asks MapsDataBase for the next location again instead of keeping an
 * id, so they move on together after a purchase. Initialize must supply the callback before the
 * first purchase.
 */
#include "game/progression/locations_menu/open_next_map_by_hard.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_system.h"
#include "game/economy/currencies/money.h"
#include "game/progression/store/maps_data_base.h"

namespace nebrix {

ENGINE_COMPONENT(OpenNextMapByHard);
ENGINE_COMPONENT(OpenNextMapByHardMenu);
ENGINE_COMPONENT(OpenUnlockMapByHardMenuButton);

void OpenNextMapByHard::Describe(engine::Fields& fields) {
    fields.Required("priceTexts", _priceTexts);
    fields.Required("activeState", _activeState);
    fields.Required("inactiveState", _inactiveState);
    fields.Operation("UnlockNextLocationByHard", this, &OpenNextMapByHard::UnlockNextLocationByHard);
}

void OpenNextMapByHard::UpdateUI() {
    const std::optional<int> mapId = MapsDataBase::TryGetNextLockedCommonMapID();
    node().SetActive(mapId.has_value());
    if (!mapId) return;
    const int price = MapsDataBase::GetMapUnlockHardCost(*mapId);
    for (const auto& label : _priceTexts) label->SetText(std::to_string(price));
    // Just one of the two looks is on. At a price of 50, a player with 40 gems sees the inactive
    // one.
    const bool isAffordable = Money::hardMoney().CheckIsHave(price);
    _activeState->SetActive(isAffordable);
    _inactiveState->SetActive(!isAffordable);
}

void OpenNextMapByHard::UnlockNextLocationByHard() {
    const std::optional<int> mapId = MapsDataBase::TryGetNextLockedCommonMapID();
    if (const int price = mapId ? MapsDataBase::GetMapUnlockHardCost(*mapId) : 0;
        mapId && Money::hardMoney().CheckIsHave(price)) {
        Money::hardMoney().Spend(price);
        // Opened before the callback runs, since LocationsView looks up the following locked
        // location there.
        MapsDataBase::OpenMap(*mapId);
        AudioSystem::Play(AudioSystem::ui().buyLocation);
        _onUnlock(*mapId);
    }
    // Runs after a refused purchase too, which brings the price and the look up to date.
    UpdateUI();
}

void OpenNextMapByHardMenu::Describe(engine::Fields& fields) {
    fields.Required("buyButton", _buyButton);
    fields.Required("ico", _ico);
    fields.Required("locationName", _locationName);
    fields.Operation("Close", this, &OpenNextMapByHardMenu::Close);
}

// The buy button finds its location itself, so mapId has to be the next locked common one for
// picture and price to match.
void OpenNextMapByHardMenu::OpenWithMap(int mapId) {
    _buyButton->UpdateUI();
    node().SetActive(true);
    const MapData& design = MapsDataBase::data().GetMap(mapId);
    _ico->SetSprite(design.ico);
    _locationName->SetTerm(design.nameTerm());
}

void OpenUnlockMapByHardMenuButton::Describe(engine::Fields& fields) {
    fields.Required("menu", _menu);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("fadeSeconds", _fadeSeconds);
    BaseButtonListener::Describe(fields);
}

void OpenUnlockMapByHardMenuButton::UpdateUI() {
    if (!MapsDataBase::TryGetNextLockedCommonMapID()) Hide();
}

void OpenUnlockMapByHardMenuButton::SetState(bool isActive, bool isAnimated) {
    _isActive = isActive;
    _canvasGroup->SetBlocks(isActive);
    // Stops a fade still under way, so that quick tab changes do not leave two fades pulling at
    // the same group.
    engine::Tween::KillAllOf(*_canvasGroup);
    const engine::Tween fade = _canvasGroup->Fade(isActive ? 1 : 0, _fadeSeconds).Unscaled();
    if (!isAnimated) fade.Complete();
}

void OpenUnlockMapByHardMenuButton::OnClick() {
    const std::optional<int> mapId = MapsDataBase::TryGetNextLockedCommonMapID();
    // Checks the state as well, as a disabled button may still be fading out.
    if (_isActive && mapId) _menu->OpenWithMap(*mapId);
}

}  // namespace nebrix
