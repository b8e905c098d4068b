/*
 * Turns the progress held in the preferences, or a fresh start, into progress files, and decides
 * which location fills which slot. LoadMapsAsync has OlderSave fill the design records, obtains
 * the order, rescales the coins, and then makes one record for each slot and saves them all. Each
 * step changes what the next one reads, so their order matters. A mark in the preferences spans
 * the whole run and is what WasCutShort looks for.
 */
#include "game/progression/store/old_maps_loader.h"

#include <fmt/ranges.h>

#include <numeric>

#include "engine/base/random.h"
#include "engine/base/text_format.h"
#include "game/core/events/context_hub.h"
#include "game/core/remote/rs_controller.h"
#include "game/progression/store/locations_warnings_prefs.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/older_save.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/tutorial/tutorial_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

/// Stays from the conversion's first commit until every file of it is staged.
constexpr std::string_view kConvertingKey = "ConvertingOlderSave";

std::vector<int> GetDefaultOrder(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

/// Slots that the text leaves out or gets wrong hold 0. Its last token always goes to the last slot.
std::vector<int> ParseOrder(std::string_view text, int count) {
    std::vector<int> order(static_cast<size_t>(count));
    const auto put = [&](int slot, std::string_view token) {
        const auto index = engine::ParseInt(token);
        if (index && *index >= 0 && *index < count) order[slot] = *index;
    };
    // With four locations, "2_0" puts 2 into slot 0 and its last token, 0, into slot 3, which
    // gives 2, 0, 0, 0. Once every slot has a token, the rest of the text is ignored.
    int slot = 0;
    for (size_t end; slot < count && (end = text.find('_', 1)) != text.npos; text.remove_prefix(end + 1)) {
        put(slot++, text.substr(0, end));
    }
    if (slot < count) put(count - 1, text);
    return order;
}

/// The second slot of the first location that is listed twice.
std::optional<int> CheckDuplicate(const std::vector<int>& order) {
    for (auto first = order.begin(); first != order.end(); ++first) {
        const auto second = std::find(first + 1, order.end(), *first);
        if (second != order.end()) return static_cast<int>(second - order.begin());
    }
    return std::nullopt;
}

// The smallest index that the order lacks. RepairedOrder calls it only while some location is
// listed twice, so another one must be missing and the result is a valid index.
int FindUnused(const std::vector<int>& order) {
    int index = 0;
    while (std::ranges::count(order, index) > 0) ++index;
    return index;
}

int CostOf(const MapData& location) {
    int cost = location.mapReward;
    for (const LevelData& level : location.levels) {
        // Counts just the first tasks of the pool, the ones whose coins Rescale divides. Each pool
        // must hold at least that many.
        for (int taskId = 0; taskId < TASKS_IN_LEVEL; ++taskId) cost += level.levelTasks[taskId].moneyReward;
    }
    return cost;
}

void Rescale(MapData& location, float divisor, int skinId) {
    // Cuts to whole coins and then down to a multiple of 5: 100 divided by 1.5 gives 66, then 65.
    // Amounts that end below 5 become 0.
    const auto rescale = [&](int& coins) { coins = static_cast<int>(static_cast<float>(coins) / divisor) / 5 * 5; };
    rescale(location.mapReward);
    for (LevelData& level : location.levels) {
        std::vector<TaskData>& pool = level.levelTasks;
        for (int taskId = 0; taskId < std::ssize(pool); ++taskId) {
            if (taskId < TASKS_IN_LEVEL) {
                rescale(pool[taskId].moneyReward);
            } else {
                // Copies one of the first tasks, which the ascending loop has already rescaled.
                // Running the loop in another order would copy old amounts.
                pool[taskId].moneyReward = pool[engine::Dice().Range(0, TASKS_IN_LEVEL)].moneyReward;
            }
            // Only a task that already grants a skin is changed; a `skinId` of 0 takes its skin
            // away.
            if (pool[taskId].skinDataId != 0) pool[taskId].skinDataId = skinId;
        }
    }
}

void OpenFirstSlot() {
    refactored::MapData& first = MapsDataBase::GetMap(0);
    first.isOpen.SetValue(true);
    first.GetLevel(0).isOpen.SetValue(true);

    const TutorialController* tutorial = ContextHUB<TutorialController>::TryGet();
    // While the tutorial runs, the warning for slot 0 is stored as not pending and already shown.
    if (tutorial && tutorial->isTutorialActive()) {
        LocationsWarningsPrefs::SaveNewLocationWarning(0, false);
        LocationsWarningsPrefs::SaveIsShowedNewLocationWarning(0, true);
    }
}

std::vector<int> RepairedOrder(std::string_view text, int count) {
    std::vector<int> order = ParseOrder(text, count);
    for (int round = 0; round < count; ++round) {
        const auto duplicate = CheckDuplicate(order);
        if (!duplicate) return order;
        // The later of the two slots first gets its own index. If that still clashes, the next
        // duplicate gets an index that is missing: 2, 0, 2 stays 2, 0, 2 after the first step and
        // becomes 2, 0, 1 after the second.
        order[*duplicate] = *duplicate;
        if (const auto next = CheckDuplicate(order)) order[*next] = FindUnused(order);
    }
    // Reached when `count` rounds have not produced an order that passed the check.
    return GetDefaultOrder(count);
}

/// A text that lists fewer locations than there are is as the game means it; one with anything else wrong is named.
void WarnOfRepairs(std::string_view text, const std::vector<int>& order) {
    const std::vector<std::string> ids = engine::Split(text, '_');
    const auto problem = RSController::FindOrderProblem(ids, static_cast<int>(order.size()), "location");
    if (problem) {
        RSController::WarnOfValue(RemoteKeysContainer::locationsOrder, text, *problem,
                                  fmt::format("{}", fmt::join(order, "_")));
    }
}

}  // namespace

engine::Routine OldMapsLoader::LoadMapsAsync() {
    // The locations' files are staged by workers over several frames, the count among them, so that a kill can store
    // some of them. The older save stays in the preferences, and a start that finds the mark converts it again
    // whatever count it finds.
    platform::Prefs().SetBool(kConvertingKey, true);
    GlobalGameData& design = MapsDataBase::data();
    // Comes first because it puts the progress into the design records, from which the slots are
    // made below.
    OlderSave::LoadData(design);

    const int count = design.actualMapCount;
    const std::string remoteOrder = RSController::RSGetRemoteString(RemoteKeysContainer::locationsOrder);
    // Asked only after LoadData, which sets the key behind it on a first start. Asked earlier, a
    // new installation would get the design's order.
    const std::vector<int> order =
        MapsDataConverter::GetRemoteOrder(OlderSave::FollowsRemoteOrder() ? remoteOrder : "", count);
    // Has to run before the slots are filled, so that they are made from the rescaled design.
    MapsDataConverter::SwapRewardData(design.GetMaps(), order);
    co_await engine::NextFrame();

    MapsDataBase::SetMaps(count);
    for (int slot = 0; slot < count; ++slot)
        MapsDataBase::SetMap(slot, refactored::MapData::FromDesign(order[slot], slot));
    OpenFirstSlot();
    co_await engine::NextFrame();

    co_await MapsDataBase::SaveMapsAsync({.levels = true, .tasks = true});
    // Removed only once the save has been awaited. Removing it earlier would let a partial set of
    // files pass for a whole save.
    platform::Prefs().DeleteKey(kConvertingKey);
}

bool OldMapsLoader::WasCutShort() {
    return platform::Prefs().HasKey(kConvertingKey);
}

std::vector<int> MapsDataConverter::GetRemoteOrder(std::string_view text, int count) {
    // An empty text means that no order was given, so the design's is used without repairs or a
    // warning.
    if (text.empty()) return GetDefaultOrder(count);
    std::vector<int> order = RepairedOrder(text, count);
    WarnOfRepairs(text, order);
    return order;
}

void MapsDataConverter::SwapRewardData(std::span<MapData> locations, const std::vector<int>& order) {
    // All costs are taken before the first Rescale; otherwise later slots would be compared with
    // amounts already changed.
    std::vector<int> costs;
    for (const MapData& location : locations) costs.push_back(CostOf(location));

    for (size_t slot = 0; slot < order.size(); ++slot) {
        const int index = order[slot];
        // Equal costs, as for a location that kept its slot, need no change. A zero leaves no
        // usable ratio.
        if (costs[index] == costs[slot] || costs[index] == 0 || costs[slot] == 0) continue;
        const int skinId = SkinsDataBase::LoadFromResources().GetSkinInLocation(index);
        // A location worth 300 in a slot worth 200 gets the divisor 1.5, so a reward of 90 becomes
        // 60. A location without a skin passes 0, which clears the skins of its tasks.
        Rescale(locations[index], static_cast<float>(costs[index]) / static_cast<float>(costs[slot]),
                skinId == SkinsDataBase::kNoSkin ? 0 : skinId);
    }
}

}  // namespace nebrix
