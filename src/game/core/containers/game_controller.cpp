/*
 * Holds one location's match settings and switches the mode that is played on it. Each Apply
 * method first checks that the code belongs to its family, then finds the parameters and replaces
 * modeParameters and modeHandler together. Story parameters live in this record, while tutorial,
 * event and VIP ones come from elsewhere.
 */
#include "game/core/containers/game_controller.h"

#include "engine/data/asset.h"
#include "game/core/state/application_controller.h"
#include "game/events/base_event_mode_parameters.h"
#include "game/events/event_modes_container.h"
#include "game/events/vip/vip_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "game/progression/locations.h"

namespace nebrix {
namespace {

using enum GameModeTypes;

[[noreturn]] void Refuse(GameModeTypes mode, std::string_view family) {
    throw std::invalid_argument(fmt::format("{} is no {} mode", engine::EnumName(mode), family));
}

bool IsVIPMode(GameModeTypes mode) {
    return mode == EventVIPCastle || mode == EventVIPTown;
}

}  // namespace

ENGINE_RECORD(GameController);

GameController& GameController::LoadTutorialControllerFromResources() {
    // The asset's name comes from the current tutorial parameters, so the controller returned
    // depends on which tutorial mode is current.
    return engine::LoadAsset<GameController>(
        TutorialModesContainer::LoadFromResources().GetCurrentParameters().controller);
}

void GameController::Describe(engine::Fields& fields) {
    fields.Required("location", location);
    // A perspective view needs an angle strictly between 0 and 180 degrees, so both limits stay
    // one degree inside.
    fields.Optional("fieldOfViewLandscape", fieldOfViewLandscape).Range(1, 179);
    fields.Optional("fieldOfViewPortrait", fieldOfViewPortrait).Range(1, 179);
    fields.Optional("playerStartSpeed", playerStartSpeed).Range(0);
    fields.Optional("holeSizeUpKoef", holeSizeUpKoef).Range(0);
    fields.Optional("holeSpeedUpKoef", holeSpeedUpKoef).Range(0);
    fields.Optional("scoreEatFood", scoreEatFood).Range(0);
    fields.Optional("scoreEatEnemy", scoreEatEnemy).Range(0);
    fields.Optional("scoreInLevel", scoreInLevel).Range(0);
    fields.Optional("levelsLimits", levelsLimits).Range(0);
    fields.Optional("pregameParameters", pregameParameters);

    fields.Optional("classic", _classic);
    fields.Optional("deathMatch", _deathMatch);
    fields.Optional("battleRoyale", _battleRoyale);
    fields.Optional("elimination", _elimination);
    fields.Optional("solo", _solo);
    fields.Optional("unlimited", _unlimited);
    fields.Optional("boss", _boss);
    fields.Optional("pvpUnlimited", _pvpUnlimited);
}

void GameController::ApplyStoryMode(GameModeTypes mode) {
    Apply(FindStoryParameters(mode));
}

void GameController::ApplyTutorialMode(GameModeTypes mode) {
    // Relies on the order of the enumerators: a tutorial mode declared outside these two ends
    // would be refused, and any code declared between them is let through.
    if (mode < TutorialDeathMatch || mode > TutorialPvP) Refuse(mode, "tutorial");
    Apply(&TutorialModesContainer::LoadFromResources().GetMode(mode)->rules());
}

void GameController::ApplyEventMode(GameModeTypes mode) {
    // VIP codes are refused even if they fall between the two ends, because ApplyVIPMode builds
    // their handler in its own way.
    if (mode < EventZintsCastle || mode > EventTimeIncreasingWestern || IsVIPMode(mode)) Refuse(mode, "event");
    Apply(&EventModesContainer::LoadFromResources().GetParameters(mode));
}

void GameController::ApplyVIPMode(GameModeTypes mode) {
    if (!IsVIPMode(mode)) Refuse(mode, "VIP");
    const ZintsGameModeParameters& parameters = VIPGameModeHandler::GetVIPModeParameters(mode);
    modeParameters = &parameters;
    // Built here instead of through Apply, so the handler is a VIPGameModeHandler whatever
    // GetModeHandler of these parameters would return.
    modeHandler = std::make_shared<VIPGameModeHandler>(parameters);
}

const SoundsContainer& GameController::soundsContainer() const {
    return ApplicationController::soundsController();
}

const PrefabsContainer& GameController::prefabsContainer() const {
    return ApplicationController::prefabs();
}

const BaseGameModeParameters* GameController::FindStoryParameters(GameModeTypes mode) const {
    switch (mode) {
        case Classic: return _classic.get();
        case DeathMatch: return _deathMatch.get();
        case BattleRoyale: return _battleRoyale.get();
        case Elimination: return _elimination.get();
        case Solo: return _solo.get();
        case Unlimited: return _unlimited.get();
        // PvP takes the parameters stored under the "boss" key; the two names differ.
        case PvP: return _boss.get();
        case PvPUnlimited: return _pvpUnlimited.get();
        // Refuse never returns, so no path leaves the switch without a value.
        default: Refuse(mode, "story");
    }
}

void GameController::Apply(const BaseGameModeParameters* parameters) {
    modeParameters = parameters;
    // Null parameters clear the handler too, so no handler of the former mode stays behind. The
    // assignment drops only this object's share of the old handler; it lives on while others hold
    // one.
    modeHandler = parameters ? parameters->GetModeHandler() : nullptr;
}

}  // namespace nebrix
