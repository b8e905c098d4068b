/*
 * Applies a free-play mode to the current map and remembers it for the map's location type. Show
 * restores the stored mode, or Classic if none can be read, through ChooseMode, the same path that
 * a card takes. ChooseMode updates the shared ApplicationController state, and `_currentMode`
 * turns a repeated choice within one visit into a no-op.
 */
#include "game/ui/menus/dzen_menu.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "game/core/containers/game_controller.h"
#include "game/core/controls/choose_mode.h"
#include "game/core/state/application_controller.h"
#include "game/progression/store/maps_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

refactored::MapData& CurrentMap() {
    return MapsDataBase::GetMap(MapsDataBase::currentMap);
}

// Maps with the same location type share one entry, since the key holds nothing else of the map.
std::string LastModeKey() {
    return "LastMode/" + engine::EnumName(CurrentMap().locationType);
}

}  // namespace

GameModeTypes DzenMenuPrefs::LoadLastGameMode(GameModeTypes defaultMode) {
    return engine::ParseEnum<GameModeTypes>(platform::Prefs().GetString(LastModeKey())).value_or(defaultMode);
}

void DzenMenuPrefs::SaveLastGameMode(GameModeTypes mode) {
    platform::Prefs().SetString(LastModeKey(), engine::EnumName(mode));
}

ENGINE_COMPONENT(DzenMenu);

void DzenMenu::Describe(engine::Fields& fields) {
    fields.Required("cards", _cards);
    fields.Operation("Hide", this, &DzenMenu::Hide);
}

void DzenMenu::Show() {
    node().SetActive(true);
    // A story level may have applied its own mode since the last visit.
    _currentMode.reset();
    ChooseMode(DzenMenuPrefs::LoadLastGameMode(GameModeTypes::Classic));
}

void DzenMenu::Hide() {
    node().SetActive(false);
}

void DzenMenu::ChooseMode(GameModeTypes mode) {
    // An empty `_currentMode` equals no mode, so the first choice after Show gets past this check.
    if (mode == _currentMode) return;
    for (const auto& [cardMode, card] : _cards) cardMode == mode ? card->ToActiveState() : card->ToInactiveState();
    // Must precede ApplyStoryMode, which is called through this pointer and would otherwise reach
    // the previous map's controller.
    ApplicationController::gameController = CurrentMap().gameController();
    ApplicationController::currentLocation = CurrentMap().locationType;
    ApplicationController::gameController->ApplyStoryMode(mode);
    DzenMenuPrefs::SaveLastGameMode(mode);
    _currentMode = mode;
}

void DzenMenu::OnStart() {
    // Only wires the cards. If Show ran earlier, `_currentMode` is set and the check below leaves
    // that choice alone.
    for (const auto& entry : _cards) entry.second->Init([this, mode = entry.first] { ChooseMode(mode); });
    // The free-play scene holds the menu open from the start.
    if (!_currentMode) Show();
}

}  // namespace nebrix
