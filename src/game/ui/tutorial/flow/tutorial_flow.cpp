/*
 * Describes a stage's fields for the loader and fetches the whole flow from its asset.
 */
#include "game/ui/tutorial/flow/tutorial_flow.h"

#include "engine/data/asset.h"

namespace nebrix {

ENGINE_RECORD(TutorialFlow);

// All four may be left out of the data; a stage without a completeCondition keeps a null pointer,
// so check it before use.
void TutorialStage::Describe(engine::Fields& fields) {
    fields.Optional("enterAction", enterAction);
    fields.Optional("completeCondition", completeCondition);
    fields.Optional("onCompletedAction", onCompletedAction);
    fields.Optional("isCheckPoint", isCheckPoint);
}

const TutorialFlow& TutorialFlow::LoadFromResources() {
    return engine::LoadAsset<TutorialFlow>("Tutorial/Flow");
}

}  // namespace nebrix
