#include "game/match/modes/tutorial/tutorial_modes_container.h"

#include "engine/data/asset.h"
#include "game/core/events/context_hub.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

constexpr int DEFAULT_MODE_TIME = 60;

}  // namespace

ENGINE_RECORD(TutorialModesContainer);

void TutorialLocationParameter::Describe(engine::Fields& fields) {
    fields.Required("sceneId", sceneId).Range(0);
    fields.Required("scenePreview", scenePreview);
}

engine::XmlElement TutorialModeParameter::ConvertToXElement() const {
    return engine::XmlElement{engine::EnumName(mode)}.Set("time", time);
}

const TutorialModesContainer& TutorialModesContainer::LoadFromResources() {
    return engine::LoadAsset<TutorialModesContainer>("Tutorial/TutorialModesContainer");
}

void TutorialModesContainer::Describe(engine::Fields& fields) {
    fields.Required("defaultIsEnableTutorial", defaultIsEnableTutorial);
    fields.Required("defaultLocationDataId", defaultLocationDataId).Range(0);
    fields.Required("tutorialLocations", _tutorialLocations);
    fields.Required("tutorialModes", _tutorialModes);
}

const TutorialLocationParameter& TutorialModesContainer::GetCurrentParameters() const {
    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    return GetCurrentParameters(tutorial ? tutorial->data().currentLocationId : defaultLocationDataId);
}

const TutorialGameModeParameters* TutorialModesContainer::GetMode(GameModeTypes) const {
    return nullptr;  // TODO: tutorial modes
}

int TutorialModesContainer::GetModeTime(GameModeTypes) const {
    return DEFAULT_MODE_TIME;  // TODO: tutorial modes, with their own round times
}

std::vector<TutorialModeParameter> TutorialModesContainer::GetDefaultModeParameters() const {
    std::vector<TutorialModeParameter> order;
    for (const GameModeTypes mode : _tutorialModes) order.push_back({mode, GetModeTime(mode)});
    return order;
}

std::string TutorialModesContainer::GetActualModesOrderRemoteDefault() const {
    return GameModeExtension::ConvertTutorialOrderToString(GetDefaultModeParameters());
}

}  // namespace nebrix
