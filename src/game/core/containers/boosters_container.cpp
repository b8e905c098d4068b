/*
 * Loads the list of booster kinds and finds a kind's icon by scanning it from the front, so the
 * first entry of a kind decides if there are two.
 */
#include "game/core/containers/boosters_container.h"

#include "game/boosters/booster_container.h"

namespace nebrix {

ENGINE_RECORD(BoostersContainer);

BoostersContainer& BoostersContainer::LoadFromResources() {
    return engine::LoadAsset<BoostersContainer>("BoostersContainer");
}

void BoostersContainer::Describe(engine::Fields& fields) {
    fields.Required("boosters", boosters);
}

engine::Sprite BoostersContainer::GetIcoSprite(BoosterType type) const {
    for (const auto& entry : boosters) {
        if (entry->booster == type) return entry->iconColoredSimple;
    }
    return {};
}

}  // namespace nebrix
