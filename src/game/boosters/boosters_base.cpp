/*
 * Loads the record that holds the look of boosters in a match and the order of the super offers,
 * and finds the icon for a kind.
 */
#include "game/boosters/boosters_base.h"

#include "engine/data/asset.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/types/booster.h"

namespace nebrix {

ENGINE_RECORD(BoostersBase);

const BoostersBase& BoostersBase::LoadFromResources() {
    return engine::LoadAsset<BoostersBase>("Boosters/Bases/BoostersBase");
}

engine::Sprite BoostersBase::GetIcon(BoosterType type) {
    // The icon comes from the kind's own container, not from this record, so no BoostersBase has
    // to be loaded to get it.
    return BoosterContainer::LoadFromResources(NormalKindOf(type)).iconColored;
}

void BoostersBase::Describe(engine::Fields& fields) {
    fields.Required("boosterButton", boosterButton);
    fields.Required("superBoosterButton", superBoosterButton);
    fields.Required("autoPlayButton", autoPlayButton);
    fields.Required("speedEffect", speedEffect);
    fields.Required("autoplayEffect", autoplayEffect);
    fields.Required("lineMaterial", lineMaterial);
    fields.Required("dangerLineTexture", dangerLineTexture);
    fields.Required("safetyLineTexture", safetyLineTexture);
    fields.Required("superBoosterTypesOrder", superBoosterTypesOrder);
}

}  // namespace nebrix
