/*
 * Loads the design data of one booster kind and turns its level table into a full record for each
 * level. Describe fills the raw table, and AfterLoad then cuts it into levels, so no
 * characteristics exist before AfterLoad has run. The player's present level comes from
 * BoostersController.
 */
#include "game/boosters/booster_container.h"

#include "engine/data/asset.h"
#include "game/boosters/boosters_controller.h"

namespace nebrix {
namespace {

using engine::DataNode;

// The longest list sets the number of levels, and a table of single values gives 1. With lists of
// 5 and 3 values this returns 5, and LevelOf then fails at level 3 because the shorter list has no
// value for it.
size_t CountLevels(const DataNode& table) {
    size_t count = 1;
    for (const auto& [name, values] : table.entries()) {
        if (values.IsList()) count = std::max(count, values.items().size());
    }
    return count;
}

DataNode LevelOf(const DataNode& table, size_t level) {
    std::vector<DataNode::Entry> entries;
    for (const auto& [name, values] : table.entries()) {
        if (values.IsList() && level >= values.items().size()) values.Fail("expected a value for every level");
        entries.push_back({name, values.IsList() ? values.items()[level] : values});
    }
    return table.WithEntries(std::move(entries));
}

}  // namespace

ENGINE_RECORD(BoosterContainer);

const BoosterContainer& BoosterContainer::LoadFromResources(BoosterType type) {
    return engine::LoadAsset<BoosterContainer>("Boosters/" + engine::EnumName(type));
}

void BoosterContainer::Describe(engine::Fields& fields) {
    fields.Required("booster", booster);
    fields.Optional("randomWeight", randomWeight).Range(0, 100);
    fields.Optional("isUnlockedAtStart", isUnlockedAtStart);
    fields.Optional("starsToUnlock", starsToUnlock).Range(0);
    fields.Required("iconColored", iconColored);
    fields.Optional("iconColoredSimple", iconColoredSimple);
    fields.Optional("iconWithOutline", iconWithOutline);
    fields.Required("nameTerm", nameTerm);
    fields.Required("descriptionTerm", descriptionTerm);
    fields.Required("characteristics", _levelTable);
}

void BoosterContainer::AfterLoad() {
    if (!iconColoredSimple) iconColoredSimple = iconColored;
    if (!iconWithOutline) iconWithOutline = iconColored;
    for (size_t level = 0; level < CountLevels(_levelTable); ++level) {
        _characteristics.push_back(
            engine::LoadValue<std::unique_ptr<IBoosterCharacteristics>>(LevelOf(_levelTable, level)));
    }
}

const IBoosterCharacteristics& BoosterContainer::GetCharacteristics(int levelIndex) const {
    // An index past the last level throws, and so does a negative one, since the cast makes it a
    // huge number.
    return *_characteristics.at(static_cast<size_t>(levelIndex));
}

const IBoosterCharacteristics& BoosterContainer::GetCurrentCharacteristics() const {
    return GetCharacteristics(BoostersController::GetBoosterLevelIndex(booster));
}

}  // namespace nebrix
