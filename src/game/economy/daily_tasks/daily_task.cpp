/*
 * Counts a daily task's progress by listening to game signals. The constructor restores the saved
 * progress and subscribes to whatever the task's kind needs. Matching signals end in
 * TryIncreaseProgress, which saves the new count and announces it. Dispose ends the listening,
 * while OnTaskGenerated is the extra step for a newly drawn task that needs a skin.
 */
#include "game/economy/daily_tasks/daily_task.h"

#include "engine/base/random.h"
#include "engine/ui/label.h"
#include "game/boosters/bar/boosters_handler.h"
#include "game/boosters/offers/super_boosters_handler.h"
#include "game/core/state/application_controller.h"
#include "game/economy/daily_tasks/daily_tasks_prefs.h"
#include "game/economy/roulette/roulette_menu.h"
#include "game/events/menu/event_mode_ui_handler.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/story/battle_royale_game_mode_handler.h"
#include "game/match/modes/story/duel_handlers.h"
#include "game/match/modes/story/elimination_game_mode_handler.h"
#include "game/match/modes/story/race_handlers.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

// Serves both as the number of story slots looked at and as the number that means all are
// finished.
constexpr int kActiveTasks = 3;

SkinsDataBase& Skins() {
    return ApplicationController::skinsData();
}

int CountFinishedStoryTasks() {
    int finished = 0;
    for (int slot = 0; slot < kActiveTasks; ++slot)
        finished += TaskDataExtension::IsFinishedTask(MapsDataBase::GetTask(slot));
    return finished;
}

template <class Criterion>
bool Fits(Criterion wanted, Criterion actual) {
    // None in the task's data is a wildcard; any other value must match exactly.
    return wanted == Criterion::None || wanted == actual;
}

}  // namespace

// Saved values are brought into range: a progress of 12 for a target of 10 becomes 10. std::clamp
// needs its lower bound not to exceed the upper, so the target must not be negative and there must
// be at least one skin. The target skin is read for every kind, since WriteDescription looks it up
// regardless.
DailyTask::DailyTask(int index, DailyTaskKind kind, const DailyTaskData& data)
    : _index(index),
      _kind(kind),
      _data(data),
      _currentProgress(std::clamp(Prefs().GetInt(DailyTasksPrefs::Progress(index)), 0, data.targetProgress)),
      _targetSkin(std::clamp(Prefs().GetInt(DailyTasksPrefs::kTargetSkin), 0, Skins().skinsCount() - 1)) {
    Subscribe();
}

// Draws the skin to play with from those already opened, and saves it so that the constructor
// finds the same one next time. The match-end check reads _targetSkin only when it runs, so a skin
// drawn after subscribing still counts.
void DailyTask::OnTaskGenerated() {
    if (_kind != DailyTaskKind::PlayWithSkinDailyTask) return;
    std::vector<int> owned;
    for (int skinId = 0; skinId < Skins().skinsCount(); ++skinId) {
        if (Skins().skin(skinId).skinType == SkinType::Opened) owned.push_back(skinId);
    }
    _targetSkin = engine::Dice().Pick(owned);
    Prefs().SetInt(DailyTasksPrefs::kTargetSkin, _targetSkin);
}

// The handlers capture this object's address, so they must be disconnected before the task goes
// away.
void DailyTask::Dispose() {
    for (engine::Connection& subscription : _subscriptions) subscription.Disconnect();
}

void DailyTask::WriteDescription(engine::Label& label) const {
    label.SetParameter("$", targetProgress());
    label.SetParameter("$$", engine::Localization::Translate(Skins().skin(_targetSkin).GetSkinNameTerm()));
    label.SetTerm(nameTerm());
}

template <class... Args>
void DailyTask::CountEach(engine::Signal<Args...>& signal) {
    // Whatever the signal carries is ignored; each emission is worth one step.
    _subscriptions.push_back(signal.Connect(this, [this](Args...) { TryIncreaseProgress(); }));
}

// The condition is evaluated at the end of each match, not when subscribing, and adds at most one
// step per match.
void DailyTask::CountMatchesEndedWhen(std::function<bool()> counts) {
    _subscriptions.push_back(GameManager::gameEnd.Connect(this, [this, counts = std::move(counts)] {
        if (counts()) TryIncreaseProgress();
    }));
}

void DailyTask::Subscribe() {
    using enum DailyTaskKind;
    switch (_kind) {
        case AbsorbFoodCountDailyTask:
            return _subscriptions.push_back(PlayerControl::ateFood().Connect(this, &DailyTask::OnAteFood));
        case KillCountDailyTask: return CountEach(PlayerControl::ateHole());
        case ReachMaxSizeCountDailyTask: return CountEach(PlayerControl::reachedMaxSize());
        case CompleteLevelsCountDailyTask: return CountEach(GameManager::nextLevelOpened);
        case CompleteAllTasksAtOnceDailyTask:
            // Remembers at the start of a match whether any story task was already finished. Going
            // from 0 to 3 finished within one match counts; starting with 1 and ending with 3 does
            // not.
            _subscriptions.push_back(
                GameManager::gameInited.Connect(this, [this] { _wasAnyTaskFinished = CountFinishedStoryTasks() > 0; }));
            return CountMatchesEndedWhen(
                [this] { return !_wasAnyTaskFinished && CountFinishedStoryTasks() == kActiveTasks; });
        case CompleteEventLevelsCountDailyTask: return CountEach(StageEventHandler::stageCompleted);
        case PlayEventDailyTask: return CountEach(EventModeUIHandler::playerStartedPlaying);
        // Each mode has its own win signal, so a new mode counts here only once its signal is
        // connected too.
        case TakeFirstPlaceDailyTask:
            CountEach(BossGameModeHandler::playerWin);
            CountEach(ClassicGameModeHandler::playerWin);
            CountEach(DeathMatchGameModeHandler::playerWin);
            CountEach(EliminationGameModeHandler::playerWin);
            return CountEach(BattleRoyaleGameModeHandler::playerWin);
        case PlayWithSkinDailyTask:
            // Compares the skin selected when the match ends.
            return CountMatchesEndedWhen([this] { return Skins().selectedSkin == _targetSkin; });
        case SpinRouletteCountDailyTask: return CountEach(RouletteMenu::rouletteSpun());
        case UseBoostersCountDailyTask: return CountEach(BoostersHandler::boosterActivated);
        case UseSuperBoostersCountDailyTask: return CountEach(SuperBoostersHandler::boosterActivated);
    }
}

void DailyTask::OnAteFood(const ObjScore& food) {
    const ObjectType& wanted = _data.foodType;
    const ObjectType& actual = food.thisType;
    // Type, color and group must all fit. A task that sets only a color accepts food of any type
    // and group in that color.
    if (Fits(wanted.baseType, actual.baseType) && Fits(wanted.baseColor, actual.baseColor) &&
        Fits(wanted.baseGroup, actual.baseGroup)) {
        TryIncreaseProgress();
    }
}

void DailyTask::TryIncreaseProgress() {
    // Signals stay connected after completion, so this check keeps the count from growing past the
    // target.
    if (IsCompleted()) return;
    // Incremented and saved before the signal, so listeners see the new progress in both places.
    Prefs().SetInt(DailyTasksPrefs::Progress(_index), ++_currentProgress);
    onProgressIncreased.Emit();
}

}  // namespace nebrix
