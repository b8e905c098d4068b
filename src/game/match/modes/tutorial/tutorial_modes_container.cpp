/*
 * Holds the design data of the tutorial, read from one asset, and answers questions about its
 * locations and modes. Mode queries go through FindRules, which maps a mode code to its record,
 * and then cast the record to the side they need. The default order is built from the listed modes
 * and their times, and can be turned into text as the default of a remote value.
 */
#include "game/match/modes/tutorial/tutorial_modes_container.h"

#include "engine/data/asset.h"
#include "game/core/events/context_hub.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/match/modes/story_mode_parameters.h"
#include "game/match/modes/tutorial/tutorial_game_mode_parameters.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

// Seconds for a mode whose record has no round time, or which has no record here.
constexpr int DEFAULT_MODE_TIME = 60;

}  // namespace

ENGINE_RECORD(TutorialModesContainer);

void TutorialLocationParameter::Describe(engine::Fields& fields) {
    fields.Required("sceneId", sceneId).Range(0);
    fields.Required("controller", controller);
    fields.Required("scenePreview", scenePreview);
}

// The mode's name becomes the element's name: a solo level of 90 seconds gives an element called
// TutorialSolo with time set to 90.
engine::XmlElement TutorialModeParameter::ConvertToXElement() const {
    return engine::XmlElement{engine::EnumName(mode)}.Set("time", time);
}

const TutorialModesContainer& TutorialModesContainer::LoadFromResources() {
    return engine::LoadAsset<TutorialModesContainer>("Tutorial/TutorialModesContainer");
}

void TutorialModesContainer::Describe(engine::Fields& fields) {
    fields.Required("defaultIsEnableTutorial", defaultIsEnableTutorial);
    fields.Required("defaultLocationDataId", defaultLocationDataId).Range(0);
    // A location's id is its index in this list, so reordering the entries changes what saved or
    // remote ids point to.
    fields.Required("tutorialLocations", _tutorialLocations);
    fields.Required("tutorialModes", _tutorialModes);
    fields.Required("activeTaskView", activeTaskView);
    fields.Required("hardHintFade", hardHintFade);
    fields.Required("deathMatch", _deathMatch);
    fields.Required("battleRoyale", _battleRoyale);
    fields.Required("solo", _solo);
    fields.Required("unlimited", _unlimited);
    fields.Required("boss", _boss);
}

// Without a running tutorial the default location is used. Either id must lie within the list, or
// the lookup throws.
const TutorialLocationParameter& TutorialModesContainer::GetCurrentParameters() const {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return GetCurrentParameters(tutorial ? tutorial->data().currentLocationId : defaultLocationDataId);
}

// Casts sideways between two bases of the same object, so the record must derive from both. A null
// from FindRules stays null.
const TutorialGameModeParameters* TutorialModesContainer::GetMode(GameModeTypes mode) const {
    return dynamic_cast<const TutorialGameModeParameters*>(FindRules(mode));
}

// The container keeps ownership of the returned record.
const BaseGameModeParameters* TutorialModesContainer::FindRules(GameModeTypes mode) const {
    switch (mode) {
        case GameModeTypes::TutorialDeathMatch: return _deathMatch.get();
        case GameModeTypes::TutorialBattleRoyale: return _battleRoyale.get();
        case GameModeTypes::TutorialSolo: return _solo.get();
        case GameModeTypes::TutorialUnlimited: return _unlimited.get();
        // The boss record serves the PvP code.
        case GameModeTypes::TutorialPvP: return _boss.get();
        default: return nullptr;
    }
}

// A solo record with a round time of 90 gives 90. The unlimited one does not implement
// IHaveRoundTime and gets the default of 60.
int TutorialModesContainer::GetModeTime(GameModeTypes mode) const {
    const auto* timed = dynamic_cast<const IHaveRoundTime*>(FindRules(mode));
    return timed ? timed->getRoundTime() : DEFAULT_MODE_TIME;
}

// Keeps the order of the listed modes, and a mode listed twice appears twice.
std::vector<TutorialModeParameter> TutorialModesContainer::GetDefaultModeParameters() const {
    std::vector<TutorialModeParameter> order;
    order.reserve(_tutorialModes.size());
    for (const GameModeTypes mode : _tutorialModes) order.push_back({mode, GetModeTime(mode)});
    return order;
}

std::string TutorialModesContainer::GetActualModesOrderRemoteDefault() const {
    return GameModeExtension::ConvertTutorialOrderToString(GetDefaultModeParameters());
}

}  // namespace nebrix
