/*
 * Picks the booster pack to offer while the default one still holds an unopened booster. The
 * result points at the caller's own pack or at one that an entry refers to, so the caller does not
 * own it.
 */
#include "game/core/containers/booster_packs_alternatives_container.h"

#include "game/boosters/boosters_pack_parameters.h"

namespace nebrix {

ENGINE_RECORD(BoosterPacksAlternativesContainer);

void BoostersPackAlternative::Describe(engine::Fields& fields) {
    fields.Required("pack", pack);
    fields.Optional("priority", priority);
}

void BoostersPackAlternativesData::Describe(engine::Fields& fields) {
    fields.Required("defaultBoosterPack", defaultBoosterPack);
    fields.Required("alternatives", alternatives);
}

BoosterPacksAlternativesContainer& BoosterPacksAlternativesContainer::LoadFromResources() {
    return engine::LoadAsset<BoosterPacksAlternativesContainer>("BoosterPacksAlternativesContainer");
}

void BoosterPacksAlternativesContainer::Describe(engine::Fields& fields) {
    fields.Required("data", _data);
}

const BoostersPackParameters* BoosterPacksAlternativesContainer::TruGetAlternativePack(
    const BoostersPackParameters& defaultPack) const {
    if (defaultPack.IsAllBoostersInPackOpened()) return &defaultPack;
    // Packs are matched by address, not by content: an equal copy of a default pack finds no
    // entry.
    const auto entry = std::ranges::find(_data, &defaultPack, [](const auto& it) { return &*it.defaultBoosterPack; });
    if (entry == _data.end()) return nullptr;

    const BoostersPackAlternative* best = nullptr;
    for (const BoostersPackAlternative& alternative : entry->alternatives) {
        if (!alternative.pack->IsAllBoostersInPackOpened()) continue;
        // Strictly greater keeps the first of equals: with open alternatives of priority 1, 3 and
        // 3, the second one wins.
        if (!best || alternative.priority > best->priority) best = &alternative;
    }
    return best ? &*best->pack : nullptr;
}

}  // namespace nebrix
