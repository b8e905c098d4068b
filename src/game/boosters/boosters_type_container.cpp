/*
 * Finds an unlocked substitute for a booster kind by walking a table of pairs from an asset, with
 * BoostersController deciding what is unlocked.
 */
#include "game/boosters/boosters_type_container.h"

#include "engine/data/asset.h"
#include "game/boosters/booster_container.h"
#include "game/boosters/boosters_controller.h"

namespace nebrix {

ENGINE_RECORD(BoostersTypeContainer);

void BoosterTypeData::Describe(engine::Fields& fields) {
    fields.Required("originType", originType);
    fields.Required("typeToChange", typeToChange);
}

const BoostersTypeContainer& BoostersTypeContainer::LoadFromResources() {
    return engine::LoadAsset<BoostersTypeContainer>("BoostersTypeContainer");
}

void BoostersTypeContainer::Describe(engine::Fields& fields) {
    fields.Required("substitutes", _substitutes);
}

std::optional<BoosterType> BoostersTypeContainer::TryGetTypeForChange(BoosterType type) const {
    for (const BoosterTypeData& entry : _substitutes) {
        if (entry.originType != type) continue;
        // The search goes on from the substitute, but only through later rows, so their order
        // matters. With rows A to B and B to C, where only C is unlocked, A gives C; with the rows
        // swapped it gives nothing.
        type = entry.typeToChange;
        if (BoostersController::IsBoosterOpened(type)) return type;
    }
    return std::nullopt;
}

engine::Sprite BoostersTypeContainer::GetIcoForBooster(BoosterType type) const {
    return BoosterContainer::LoadFromResources(type).iconColored;
}

}  // namespace nebrix
