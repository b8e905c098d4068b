/*
 * Draws the levels of a location from its progress: which are inactive, passed or active, their
 * stars and their rewards. OnCreate collects the views, whose order gives the level indexes, so it
 * must precede Init. Init binds the views to a map and a popup and draws them. OnStart then adds
 * the marks and scrolls to the active level, or, after a game, draws the reward markers alone.
 * Closing the popup brings the warnings up to date.
 */
#include "game/progression/map/show_level_buttons.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/progression/map/maps_level_reward.h"
#include "game/progression/map/show_level_view.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix {

ENGINE_COMPONENT(ShowLevelButtons);

int ShowLevelButtons::GetActiveLevelId(int mapId) {
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    int open = 0;
    while (open < map.levelsCount() && map.GetLevel(open).isOpen) ++open;
    // Three open levels give index 2; with none open, a location of ten levels gives 9.
    return (open == 0 ? map.levelsCount() : open) - 1;
}

std::optional<size_t> ShowLevelButtons::IsLevelHaveReward(int levelId, const refactored::MapData& map) {
    const auto entry = std::ranges::find(map.levelsRewardData, levelId, &LevelRewardData::levelId);
    if (entry == map.levelsRewardData.end()) return std::nullopt;
    // The same index is used for isRewardsCollected, so both lists must keep one order. If a level
    // had two entries, the first would count.
    return entry - map.levelsRewardData.begin();
}

void ShowLevelButtons::Describe(engine::Fields& fields) {
    fields.Optional("isAftergame", _isAftergame);
    fields.Optional("marks", _marks);
}

void ShowLevelButtons::OnCreate() {
    // Inactive views are included, because leaving one out would shift the index of those after
    // it.
    const auto views = node().GetAllInChildren<ShowLevelView>(engine::Search::IncludeInactive);
    _levels.assign(views.begin(), views.end());
}

void ShowLevelButtons::OnStart() {
    if (_isAftergame) return ShowLevelsAftergame();
    CreateMarks();
    ScrollToActiveLevel();
}

void ShowLevelButtons::CreateMarks() {
    for (const auto& [levelId, mark] : _marks) {
        if (IsReachable(levelId)) mark.Instantiate();
    }
}

void ShowLevelButtons::Init(TaskUIControllers& controller, int mapId, NextLevelInfoMenu& popup) {
    _mapId = mapId;
    for (int levelId = 0; const auto& view : _levels) view->InitButton(controller, levelId++, popup);
    ShowLevelsMainMenu();
    // Init can run again with the same popup. Without dropping the earlier connection, the handler
    // would run several times at one closing.
    popup.onClosed.Disconnect(this);
    popup.onClosed.Connect(this, &ShowLevelButtons::UpdateRewardsWarningState);
}

bool ShowLevelButtons::IsReachable(int levelId) const {
    refactored::MapData& map = MapsDataBase::GetMap(_mapId);
    // A location locked again, as by a refund, keeps its progress for later but offers none of its levels.
    if (!map.isOpen) return false;
    // The test for level 0 comes first, so no level before it is looked up. A closed level counts
    // as reachable as soon as the first task of the level before it is complete.
    return levelId == 0 || map.GetLevel(levelId).isOpen ||
           LevelDataExtension::IsFirstTaskComplete(map.GetLevel(levelId - 1));
}

void ShowLevelButtons::ShowLevelsMainMenu() {
    // Taken before the loop opens further levels. With levels 0 and 1 open and the first task of
    // level 1 complete, the active level is 1; level 2 is drawn as passed and opened, and the next
    // call makes it the active one.
    const int active = GetActiveLevelId(_mapId);
    for (int levelId = 0; levelId < std::ssize(_levels); ++levelId) {
        ShowLevelView& view = *_levels[levelId];
        // This runs before the check for reachability, so a level that is still inactive shows its
        // reward too.
        ShowMapRewardOnLevel(levelId);
        if (!IsReachable(levelId)) {
            view.ToInactive();
            continue;
        }
        refactored::LevelData& level = MapsDataBase::GetMap(_mapId).GetLevel(levelId);
        levelId == active ? view.ToActive() : view.ToPassed();
        view.UpdateStars(_mapId, levelId, LevelDataExtension::StarsCount(level));
        level.isOpen.SetValue(true);
    }
}

void ShowLevelButtons::ShowLevelsAftergame() {
    node().parent()->Require<engine::Animator>().SetInteger("SelectedLevel",
                                                            MapNavigationPrefs::LoadSelectedPlayerLevel());
    // The aftergame path does not depend on Init, so the map is taken from the saved selection
    // before the markers read it.
    _mapId = MapNavigationPrefs::LoadSelectedPlayerMap();
    for (int levelId = 0; levelId < std::ssize(_levels); ++levelId) ShowMapRewardOnLevel(levelId);
}

void ShowLevelButtons::UpdateRewardsWarningState() {
    for (int levelId = 0; levelId < std::ssize(_levels); ++levelId) {
        if (!IsReachable(levelId)) continue;
        const int stars = LevelDataExtension::StarsCount(MapsDataBase::GetMap(_mapId).GetLevel(levelId));
        _levels[levelId]->UpdateWarningState(_mapId, levelId, stars);
    }
}

void ShowLevelButtons::ShowMapRewardOnLevel(int levelId) {
    refactored::MapData& map = MapsDataBase::GetMap(_mapId);
    const std::optional<size_t> entry = IsLevelHaveReward(levelId, map);
    if (!entry) return;
    RewardStates state = RewardStates::Disable;
    if (LevelDataExtension::IsFirstTaskComplete(map.GetLevel(levelId))) state = RewardStates::Active;
    // The later test wins: a collected reward is Claimed, although its completed task has just
    // made it Active.
    if (map.isRewardsCollected.at(*entry)) state = RewardStates::Claimed;
    MapsLevelReward& marker = *_levels[levelId]->reward;
    marker.node().SetActive(true);
    marker.Initialie(levelId, map.levelsRewardData[*entry].levelReward, state);
}

void ShowLevelButtons::ScrollToActiveLevel() {
    engine::ScrollView* scroll = node().GetInParents<engine::ScrollView>();
    if (!scroll) return;
    // The layout is brought up to date first, so that the views have their final places when the
    // scroll is centred.
    engine::Interface::UpdateLayout();
    const auto active = MapsDataBase::GetMap(_mapId).isOpen ? static_cast<size_t>(GetActiveLevelId(_mapId)) : 0;
    // If the location has more levels than the row has views, the last view is centred. A closed
    // location starts at its first level.
    scroll->CenterOn(_levels[std::min(active, _levels.size() - 1)]->node());
}

}  // namespace nebrix
