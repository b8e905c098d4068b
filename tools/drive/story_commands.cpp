#include "drive/command.h"
#include "engine/base/enum.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/skins/abilities/base_ability.h"
#include "game/skins/skins_data_base.h"

namespace drive {
namespace {

using namespace nebrix;

/// Books a location's first so many tasks, level by level, as matches would.
const Command kEarn("earn", [](Words& words, Json&) {
    const int mapId = words.Integer();
    const int stars = words.Integer();
    const int shownMap = std::exchange(MapsDataBase::currentMap, mapId);
    for (int star = 0; star < stars; ++star) {
        MapsDataBase::currentLevel = star / TASKS_IN_LEVEL;
        MapsDataBase::GetCurrentLevel().isOpen.SetValue(true);
        MapsDataBase::GetTask(star % TASKS_IN_LEVEL).isFinished = true;
        MapsDataBase::CompleteCurrentTasks();
    }
    MapsDataBase::SaveMaps({.levels = true});
    MapsDataBase::CheckStarsForNextMaps();
    MapsDataBase::currentMap = shownMap;
});

/// Moves a level on to its next three tasks, as starting its location over would.
const Command kNextBlock("next-block", [](Words& words, Json&) {
    refactored::MapData& map = MapsDataBase::GetMap(words.Integer());
    MapDataExtension::SetNewTasks(map, words.Integer());
});

const Command kTasks("tasks", [](Words& words, Json& answer) {
    refactored::MapData& map = MapsDataBase::GetMap(words.Integer());
    refactored::LevelData& level = map.GetLevel(words.Integer());
    for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
        const refactored::TaskData& task = level.GetActiveTask(slot);
        answer["tasks"].push_back(
            {{"type", engine::EnumName(task.taskType)}, {"met", task.isCompleted || task.isFinished}});
    }
});

const Command kWear("wear", [](Words& words, Json&) {
    SkinsDataBase& skins = SkinsDataBase::LoadFromResources();
    const int skinId = words.Integer();
    BaseSkin& skin = skins.data.at(static_cast<size_t>(skinId));
    skin.skinType = SkinType::Opened;
    if (words.HasMore()) skin.level = std::clamp(words.Integer(), 0, skin.maxLevel());
    skins.selectedSkin = skinId;
    skins.SaveData();
});

/// Makes the worn skin's ability, at its present level, act whenever it may. Design data: it lasts for the process.
const Command kLucky("lucky", [](Words&, Json&) {
    auto* ability = SkinsDataBase::LoadFromResources().currentSkin().TryGetAbility<ChanceAbility>();
    if (!ability) throw Failure("the worn skin has no ability that acts by chance");
    ability->chance = 1;
});

}  // namespace
}  // namespace drive
