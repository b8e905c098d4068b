/*
 * Makes the developer panel's tools and carries their clicks into the game's services. Simple
 * tools give a base row class captions and plain functions, while the others override Use or build
 * their own row. What a click needs is looked up at that moment, so one panel can serve several
 * scenes, and helpers that find no target do nothing. Lists are filled when the tools are made,
 * and the index chosen in a list serves directly as the booster position, map id or skin id. Extra
 * entries therefore have to stand behind the real ones.
 */
#include "game/test_tools/tool_models.h"

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/scenes/build_scenes.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/calendar/daily_log_in_checker.h"
#include "game/economy/currencies/money.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/daily_tasks/daily_tasks.h"
#include "game/economy/energy/game_energy.h"
#include "game/economy/gift/gift_controller.h"
#include "game/economy/roulette/roulette_controller.h"
#include "game/events/event_mode_handler.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/services/shop/iap_context.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/rate_us/rate_us_shower.h"

namespace nebrix {
namespace {

using App = ApplicationController;

constexpr std::string_view kAll = "All";
constexpr std::string_view kPlaceholder = "Placeholder";

// Keeps the order of boostersTypes(), because ChosenBooster turns a list index back into a type by
// position.
std::vector<std::string> BoosterNames() {
    std::vector<std::string> names;
    for (const BoosterType type : BoostersController::boostersTypes()) names.push_back(engine::EnumName(type));
    return names;
}

// Appends the two entries behind the real names, so that each name's index stays its id. With five
// names, All is 5 and Placeholder is 6; ForEachChosen with a count of five treats both as every
// entry.
std::vector<std::string> WithAllAndPlaceholder(std::vector<std::string> names) {
    names.emplace_back(kAll);
    names.emplace_back(kPlaceholder);
    return names;
}

// Names are translated once, when the list is made, and stay in that language for as long as the
// tool lives.
std::vector<std::string> LocationNames() {
    std::vector<std::string> names;
    for (const MapData& map : MapsDataBase::data().GetMaps())
        names.push_back(engine::Localization::Translate(map.nameTerm()));
    return WithAllAndPlaceholder(std::move(names));
}

std::vector<std::string> SkinNames() {
    std::vector<std::string> names;
    for (const BaseSkin& skin : App::skinsData().data) names.push_back(skin.name);
    return WithAllAndPlaceholder(std::move(names));
}

// The smaller of the two counts, so that an id below it is within both the map list and
// mapsCount().
int LocationsCount() {
    return std::min(static_cast<int>(MapsDataBase::data().GetMaps().size()), MapsDataBase::mapsCount());
}

/// Null for the placeholder behind the real kinds.
std::optional<BoosterType> ChosenBooster(int index) {
    const auto types = BoostersController::boostersTypes();
    // With six types, indices 0 to 5 give a type and a placeholder at 6 gives null. An empty list
    // of types gives null for index 0 too.
    if (index < 0 || index >= static_cast<int>(types.size())) return std::nullopt;
    return types[static_cast<size_t>(index)];
}

// Inactive objects count as well. Callers test the pointer, so a click in a scene without the
// component has no effect.
template <class T>
T* FindInScene() {
    return engine::World::Find<T>(engine::Search::IncludeInactive);
}

void CompleteStageOfEvent() {
    if (!App::gameController) return;
    // The cast gives null for an empty handler and for a mode that is not an event, and the click
    // then does nothing.
    if (auto* event = dynamic_cast<IEventGameMode*>(App::gameController->modeHandler.get()))
        event->ForceCompleteStage();
}

void CompleteTasksOfMatch() {
    if (auto* tasks = FindInScene<GameTaskController>()) tasks->CompleteAllTasks();
}

void RunNewDay() {
    if (auto* checker = FindInScene<DailyLogInChecker>()) checker->OnNewDay();
}

void ResetDaily() {
    if (auto* checker = FindInScene<DailyLogInChecker>()) checker->ResetDaily();
}

void NextVIPDay() {
    if (IAPContext* shop = IAPContext::TryGet()) shop->ToNextDayVIP_TestTool();
}

void ResetShopGift() {
    if (IAPContext* shop = IAPContext::TryGet()) shop->gift().ResetGift_TestTool();
}

void ResetGiftOfMap() {
    if (auto* gift = FindInScene<GiftController>()) gift->ResetGift();
}

void ResetRouletteSpins() {
    RoulettePrefs::SaveSpinCount(0);
    RoulettePrefs::SaveRewardSpinCount(0);
    // Sent after both counts are stored, so that a listener reading them finds zero.
    Messenger::Broadcast(GameEvents::FreeBonus);
}

void ReloadMapScene() {
    // Acts only while the map is the current scene, so a click during a match does not leave it.
    if (engine::Scenes::currentIndex() == BuildIndex(BuildScenes::Map)) StartGame::LoadMap();
}

void TryRateUs() {
    if (App::rateUsShower) RateUsShower::TryAddRateUsToPopUpsStack();
}

void ForceRateUs() {
    if (App::rateUsShower) RateUsShower::ShowRateUs();
}

void OpenLocation(int mapId) {
    MapsDataBase::OpenPurchasedLocation(mapId);
}

void CloseLocation(int mapId) {
    MapsDataBase::CloseLocation(mapId);
}

// A skin at its top level returns early and leaves the hint flag alone. Nothing is saved here:
// SkinsLevelChanger saves in AfterClick, when all chosen skins have been handled.
void SkinUp(int skinId) {
    BaseSkin& skin = App::skinsData().skin(skinId);
    if (skin.IsMaxLevel()) return;
    skin.NextLevel();
    SkinsHintsPrefs::SaveLvlUpSkinActive(true);
}

void SkinDown(int skinId) {
    BaseSkin& skin = App::skinsData().skin(skinId);
    // Level 0 is the floor; without this return, a click there would ask for a level below it.
    if (skin.level == 0) return;
    skin.PreviousLevel();
    SkinsHintsPrefs::SaveLvlUpSkinActive(true);
}

void OpenSkin(int skinId) {
    App::skinsData().OpenSkin(skinId);
}

void CloseSkin(int skinId) {
    App::skinsData().CloseSkin(skinId);
}

// The fold over the comma runs from left to right, so the order of the type arguments becomes the
// order of the tools in the vector.
template <class... Tools>
std::vector<std::unique_ptr<IToolModel>> Create() {
    std::vector<std::unique_ptr<IToolModel>> tools;
    (tools.push_back(std::make_unique<Tools>()), ...);
    return tools;
}

int SkinsCount() {
    return App::skinsData().skinsCount();
}

}  // namespace

AutoPlayState::AutoPlayState()
    : ToggleTool(
          "Auto Play State", [] { return false; }, [](bool on) { AutoplayBooster::ForceSetAutoplay(on); }) {}

GameSpeedChanger::GameSpeedChanger()
    : ButtonsTool("Game Speed Changer", {{"Fast", [] { engine::Time::SetScale(9); }},
                                         {"Regular", [] { engine::Time::SetScale(1); }},
                                         {"Stop", [] { engine::Time::SetScale(0); }}}) {}

std::string DifficultyChanger::LevelText(int level) {
    return fmt::format("Current Level {}", level);
}

// The text starts empty and gets its level from Update, which needs the widgets made here, so
// CreateView has to run first. The field's own callback is empty because the number is read only
// when Set is clicked.
ToolView& DifficultyChanger::CreateView(ToolViewsBuilder& builder) {
    engine::Ref<ToolButton> set;
    builder.SetToolName("Difficulty Changer")
        .AddText(_text, "")
        .AddInputField(_input, "Level(1-9)", [](const std::string&) {})
        .AddButton(set, "Set", [this] { OnSet(); });
    return builder.Build();
}

void DifficultyChanger::Update() {
    // The game counts levels from 0 and the panel from 1: index 0 shows as "Current Level 1".
    _text->SetContent(LevelText(GameDifficulty::globalLevelIndex() + 1));
}

void DifficultyChanger::OnSet() {
    int level = 0;
    // Text that is no integer changes neither the label nor the difficulty, and stays in the field
    // to be corrected.
    if (!ToolInputFieldExtension::TryGetInt(*_input, level)) return;
    _text->SetContent(LevelText(level));
    // Computed wide, so that the lowest integer does not overflow.
    const int64_t index = std::clamp(int64_t{level} - 1, int64_t{0}, int64_t{GameDifficulty::MAX_LEVEL_INDEX});
    // A typed 5 becomes index 4. Zero and negative numbers end at index 0, and numbers past the
    // top end at MAX_LEVEL_INDEX.
    GameDifficulty::TestToolsSetDifficultyLevel(static_cast<int>(index));
    _input->ClearInput();
}

DailyTasksNextDay::DailyTasksNextDay() : ButtonsTool("DailyTasks next day", {{"Next", DailyTasks::NextDayTestTools}}) {}

AddAchievementBoosters::AddAchievementBoosters()
    : ListNumberTool(
          "Add boosters to achievements",
          [] {
              // This list gets the placeholder but no All entry, since ChosenBooster can name only
              // one type.
              std::vector<std::string> names = BoosterNames();
              names.emplace_back(kPlaceholder);
              return names;
          }(),
          "Amount", "Add") {}

void AddAchievementBoosters::Use(int amount) {
    // With the placeholder chosen there is no type, so nothing is added, though the base class
    // still clears the field afterwards.
    if (const auto type = ChosenBooster(chosen())) AchievementController::OnUseBooster(*type, amount);
}

AddKillsToAchievements::AddKillsToAchievements()
    : NumberTool("Add kills to achievements", "Amount", "Add", AfterUse::Clear) {}

void AddKillsToAchievements::Use(int amount) {
    AchievementController::OnEatEnemy(amount);
}

BoostersCountEditor::BoostersCountEditor()
    : ListNumberTool("Boosters Count Editor", BoosterNames(), "Count...", "Set") {}

void BoostersCountEditor::Use(int count) {
    const auto type = ChosenBooster(chosen());
    // The list holds real types only, so this matters when there are none: the index is then still
    // 0, with nothing behind it.
    if (!type) return;
    BoostersController::SetBoosterCount(*type, count);
    // The count is set first, so that listeners which read it on this event get the new one.
    Messenger::Broadcast(GameEvents::UpdateBoostersCount);
}

CompleteEventStage::CompleteEventStage() : ButtonsTool("Complete event stage", {{"Complete", CompleteStageOfEvent}}) {}

CompleteLevelTasks::CompleteLevelTasks() : ButtonsTool("Complete tasks", {{"Activate", CompleteTasksOfMatch}}) {}

// The selected map is read on each click, not when the row is made, so the tool follows the
// player's selection.
CompleteLocation::CompleteLocation()
    : ButtonsTool("Complete location", {{"Activate", [] { Complete(MapNavigationPrefs::LoadSelectedPlayerMap(0)); }}}) {
}

// How many of the `completed` new stars a location may keep when it already held `stars`. With 20
// held, 12 new ones all fit and the result is 12. With 40 held only 5 fit. With 50 held and none
// new, the result is -5, which brings the location down to 45.
int CompleteLocation::StarsToAdd(int completed, int stars) {
    // A location that the stars editor took past the most comes back down to it.
    return completed + stars <= kMaxStars ? completed : kMaxStars - stars;
}

// Opens every level of the map and finishes each task still open, then corrects the stars and
// saves. Running it again on a finished location books no task twice, but still applies the limit
// on stars.
void CompleteLocation::Complete(int mapId) {
    if (mapId < 0 || mapId >= MapsDataBase::mapsCount()) return;
    refactored::MapData& map = MapsDataBase::GetMap(mapId);
    // Has to be read before the loop, because booking the tasks changes this count and the
    // difference is what was paid.
    const int starsBefore = Stars::location().GetCount(mapId);
    for (int levelId = 0; levelId < map.levelsCount(); ++levelId) {
        refactored::LevelData& level = map.GetLevel(levelId);
        level.isOpen.SetValue(true);
        for (int slot = 0; slot < TASKS_IN_LEVEL; ++slot) {
            refactored::TaskData& task = level.GetActiveTask(slot);
            // A finished task has been booked already, so it is left out of the booking below.
            if (TaskDataExtension::IsFinishedTask(task)) continue;
            TaskDataExtension::FinishTask(task);
            // Raises the score to its goal, so that the task's numbers agree with its finished
            // state.
            task.currentScoreTask = task.toFinishScoreTask;
            // Booked as a match books it, with all that finishing the location brings.
            MapsDataBase::CompleteTask(mapId, levelId, slot);
        }
    }
    // Booking paid a star for each task that the location's stars had not paid already; take back what would carry
    // the location past the most.
    const int paid = Stars::location().GetCount(mapId) - starsBefore;
    // From 40 stars with 12 paid, 5 may stay, so the excess is 7 and the location ends at 45. From
    // 20 with 12 paid, all may stay and the excess is 0. StarsToAdd never returns more than
    // `paid`, so the excess is never negative. The global count gives back the same number, since
    // each star was booked in both.
    if (const int excess = paid - StarsToAdd(paid, starsBefore); excess > 0) {
        Stars::global().Add(-excess);
        Stars::location().Add(mapId, -excess);
    }
    // Comes after the whole loop, so that one call covers every level and task changed above.
    MapsDataLoader::SaveChangedMap(mapId, {.levels = true, .tasks = true});
}

// The field keeps its number, so the same energy can be set again with one more click.
EnergyCountEditor::EnergyCountEditor() : NumberTool("Energy Count Editor", "Count...", "Set", AfterUse::Keep) {}

void EnergyCountEditor::Use(int count) {
    GameEnergy::SetEnergy(count);
}

HardMoneyCountEditor::HardMoneyCountEditor() : NumberTool("Hard Count Editor", "Count...", "Set", AfterUse::Clear) {}

// The number replaces the balance and is not added to it; the same holds for the tool below.
void HardMoneyCountEditor::Use(int count) {
    Money::hardMoney().SetAmount(count);
}

ZintsCountEditor::ZintsCountEditor() : NumberTool("Zints Count Editor", "Count...", "Set", AfterUse::Clear) {}

void ZintsCountEditor::Use(int count) {
    Money::softMoney().SetAmount(count);
}

StarsCountEditor::StarsCountEditor() : ListNumberTool("Stars Count Editor", LocationNames(), "Count...", "Set") {}

// Also takes negative amounts, as the number field accepts a minus. With All or Placeholder
// chosen, the index lies past the locations and the first count alone changes.
void StarsCountEditor::AddStars(int mapId, int amount) {
    Stars::global().Add(amount);
    if (mapId >= 0 && mapId < LocationsCount()) Stars::location().Add(mapId, amount);
    // These three checks follow both additions, so that whatever they unlock is judged by the new
    // totals.
    MapsDataBase::CheckStarsForNextMaps();
    App::skinsData().CheckStarsToUnlockSkins();
    BoostersController::UnlockBoosters();
}

void StarsCountEditor::Use(int amount) {
    AddStars(chosen(), amount);
}

// Reads and writes the same setting. It is read once, when the row is made, so a later change from
// elsewhere does not move the switch.
InfiniteRouletteSpin::InfiniteRouletteSpin()
    : ToggleTool(
          "Infinite roulette spin", [] { return App::settingsContainer().debug.isInfiniteSpins; },
          [](bool on) { App::settingsContainer().debug.isInfiniteSpins = on; }) {}

// The count is taken anew on each click. The lambdas capture nothing, because an Action holds a
// plain function pointer.
LocationStatusChanger::LocationStatusChanger()
    : ListButtonsTool("Location status", LocationNames(),
                      {{"Open", [](int index) { ForEachChosen(index, LocationsCount(), OpenLocation); }},
                       {"Close", [](int index) { ForEachChosen(index, LocationsCount(), CloseLocation); }}}) {}

NextDay::NextDay() : ButtonsTool("Next day", {{"Activate", RunNewDay}}) {}

NextDayVIP::NextDayVIP() : ButtonsTool("Next day VIP", {{"Activate", NextVIPDay}}) {}

ReloadMap::ReloadMap() : ButtonsTool("Reload MAP scene", {{"Reload", ReloadMapScene}}) {}

ResetDailyRewards::ResetDailyRewards() : ButtonsTool("Reset daily", {{"Activate", ResetDaily}}) {}

ResetIAPGift::ResetIAPGift() : ButtonsTool("Reset IAP gift", {{"Reset", ResetShopGift}}) {}

ResetMapGift::ResetMapGift() : ButtonsTool("Reset map gift", {{"Reset", ResetGiftOfMap}}) {}

ResetRoulette::ResetRoulette() : ButtonsTool("Reset roulette", {{"Reset", ResetRouletteSpins}}) {}

ShowRateUs::ShowRateUs() : ButtonsTool("Show RateUs", {{"Try", TryRateUs}, {"Force", ForceRateUs}}) {}

SkinsLevelChanger::SkinsLevelChanger()
    : ListButtonsTool("Skins level", SkinNames(),
                      {{"Up", [](int index) { ForEachChosen(index, SkinsCount(), SkinUp); }},
                       {"Down", [](int index) { ForEachChosen(index, SkinsCount(), SkinDown); }}}) {}

// Runs once for each click, so choosing All writes the skins a single time after the whole loop,
// not once per skin.
void SkinsLevelChanger::AfterClick() {
    App::skinsData().SaveData();
}

SkinStatusChanger::SkinStatusChanger()
    : ListButtonsTool("Skin status", SkinNames(),
                      {{"Open", [](int index) { ForEachChosen(index, SkinsCount(), OpenSkin); }},
                       {"Close", [](int index) { ForEachChosen(index, SkinsCount(), CloseSkin); }}}) {}

// A new tool appears in the panel only when its type is added here, and its place in this list is
// its place in the column. The constructors read the map, skin and booster data for their lists,
// so that data has to be available before this call.
std::vector<std::unique_ptr<IToolModel>> CreateToolModels() {
    return Create<AutoPlayState, GameSpeedChanger, DifficultyChanger, DailyTasksNextDay, AddAchievementBoosters,
                  AddKillsToAchievements, BoostersCountEditor, CompleteEventStage, CompleteLevelTasks, CompleteLocation,
                  EnergyCountEditor, HardMoneyCountEditor, ZintsCountEditor, StarsCountEditor, InfiniteRouletteSpin,
                  LocationStatusChanger, NextDay, NextDayVIP, ReloadMap, ResetDailyRewards, ResetIAPGift, ResetMapGift,
                  ResetRoulette, ShowRateUs, SkinsLevelChanger, SkinStatusChanger>();
}

}  // namespace nebrix
