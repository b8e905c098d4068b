/*
 * Supplies the behaviour that modes share unless they override it: score keeping for bots and
 * clones, task refreshes, the last-chance offer and the way from a stopped match to the results.
 * Free play pays its coins, may show an ad and opens the results; other matches go through an end
 * animation, a possible ad and newly opened content first. Match state lives in LocalInformation
 * and ApplicationController, not in the handler. The delayed steps hold a share of the handler, so
 * it must be owned by a shared_ptr.
 */
#include "game/match/modes/base_game_mode_handler.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/context_hub.h"
#include "game/core/events/messenger.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/level_selection.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/money.h"
#include "game/economy/rewards/opened_content_stack.h"
#include "game/hud/after_game/after_game_end_animation.h"
#include "game/hud/after_game/after_game_menu.h"
#include "game/hud/coins/additional_zint_control.h"
#include "game/hud/pause/pause_form_view.h"
#include "game/hud/results/win_form_controller.h"
#include "game/match/holes/enemy.h"
#include "game/match/holes/player_clone.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"
#include "game/progression/tasks/game_task_controller.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/services/ads/game_ads.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/tutorial/tutorial_controller.h"

namespace nebrix {
namespace {

using App = ApplicationController;
using Match = LocalInformation;

/// Where the coin counter rests beside the results on a wide screen.
constexpr engine::Vec2 kCoinsBesideLeaderboard{-670, -555};
// Used when the match has no scoresParent.
constexpr engine::Vec2 kCoinsAlone{-670, -325};

engine::Node& Show(const engine::Template<>& view) {
    return view.Instantiate(*Match::mainCanvas);
}

int AtLevel(const std::vector<int>& table, int level) {
    // A negative level turns into a huge index, so at() throws for it just as for one past the
    // end.
    return table.at(static_cast<size_t>(level));
}

// Null both when there is no results object and when that object carries no menu. Callers must
// handle it.
AfterGameMenu* FindAfterGameMenu() {
    return Match::gameOver ? Match::gameOver->Get<AfterGameMenu>() : nullptr;
}

}  // namespace

std::shared_ptr<BaseGameModeHandler> CurrentMode() {
    if (!App::gameController->modeHandler) throw std::logic_error("no mode is applied to the location");
    return App::gameController->modeHandler;
}

BaseGameModeHandler::BaseGameModeHandler() {
    // Looked up once, for the skin worn when the handler is built. The lambda keeps the bare
    // pointer, so the ability has to outlive the handler. Without an ability the answer is false:
    // the player is not saved.
    auto* ability = App::skinsData().currentSkin().TryGetAbility<IOnKilledSkinAbility>();
    _onPlayerKilled = [ability](Enemy& killer, bool isGameOver) {
        return ability && ability->Activate(killer, isGameOver);
    };
}

int BaseGameModeHandler::playersCountWithoutClones() const {
    return static_cast<int>(std::ranges::count_if(Match::enemiesLevels, [](const auto& entry) {
        // Entries whose hole is gone are left out along with the clones.
        return entry.first && !dynamic_cast<const PlayerClone*>(entry.first.get());
    }));
}

// Only the free-play form is handed the manager and the camera; the regular menu comes from its
// factory and is initialised before its node is passed on.
engine::Node& BaseGameModeHandler::CreateGameOverObject(GameManager& manager, engine::Camera& mainCamera) {
    if (App::isDzen) {
        engine::Node& form = Show(App::prefabs().gameOverDzen);
        auto& results = form.Require<WinFormController>();
        results.ConnectManager(manager);
        results.ConnectMainCamera(mainCamera);
        return form;
    }
    AfterGameMenu& menu = App::prefabs().aftergameFactory.GetAfterGame();
    menu.Initialize();
    return menu.node();
}

PauseFormView& BaseGameModeHandler::CreatePauseObject() {
    return Show(App::isDzen ? App::prefabs().pauseFormDzen : App::prefabs().pauseForm).Require<PauseFormView>();
}

void BaseGameModeHandler::InitBoosters() {
    Match::createBoostersComponent->InitBoosters();
}

int BaseGameModeHandler::GetScoreByEnemyEatingEnemy(Enemy& enemy, int level) {
    // The sum after the addition is returned, not the gain: a score of 30 and an entry of 10 give
    // 40. The bot needs an entry in the score table.
    return Match::scores.at(enemy) += AtLevel(App::gameController->scoreEatEnemy, level);
}

int BaseGameModeHandler::GetScoreByEnemyEatingFood(Enemy& enemy, int level, float multiplier) {
    const auto points = static_cast<float>(AtLevel(App::gameController->scoreEatFood, level));
    // The product is cut to a whole number before it is added: 3 points at 1.5 give 4.
    return Match::scores.at(enemy) += static_cast<int>(points * multiplier);
}

int BaseGameModeHandler::GetScoreByCloneEatingFood(IEatable& clone, int level) {
    return Match::scores.at(clone) += AtLevel(App::gameController->scoreEatFood, level);
}

void BaseGameModeHandler::OnCreateAdditionalZint() {
    AdditionalZintControl::Launch();
}

void BaseGameModeHandler::RefreshProgressTasks(std::optional<ObjectType> objectType, bool ignoreObjectTasks,
                                               bool hasGameEnded) {
    // No type becomes a null pointer. Otherwise the pointer leads to this function's own parameter
    // and is valid only during the call.
    Match::gameTaskController->RefreshProgressTasks(objectType ? &*objectType : nullptr, ignoreObjectTasks,
                                                    hasGameEnded);
}

void BaseGameModeHandler::RefreshCompleteTasks(bool hasGameEnded) {
    Match::gameTaskController->RefreshCompleteTasks(hasGameEnded);
}

void BaseGameModeHandler::OnStopGameReaction(GameManager&) {
    if (App::isDzen) {
        // The results show these coins themselves.
        Match::additionalZints->Require<engine::CanvasGroup>().SetAlpha(0);
        // The amount is stored before it is paid, so the results can show the same figure. Payment
        // comes before the ad and does not depend on its callback.
        Match::dzenZints = GetAdditionalZintsCount();
        Money::softMoney().Add(Match::dzenZints);
        GameADS::TryShowInterstitial([self = shared_from_this()] { self->ShowAfterGame(); });
    } else {
        const PrefabsContainer& prefabs = App::prefabs();
        engine::Node& animation =
            Show(App::isWin ? prefabs.afterGameWinEndAnimation : prefabs.afterGameLoseEndAnimation);
        // Fills the menu while it is still waiting; the flow started next shows it at its end.
        SetTaskDataInAfterGame();
        StartAfterGameFlow(animation.Require<AfterGameEndAnimation>());
    }
    // Needed in both branches, since either kind of results can share the screen with the counter.
    MoveCoinsBesideResults();
    if (!App::isDzen) {
        AchievementController::OnFinishCollectingAdditionalZints(Match::localZints);
        Messenger::Broadcast(GameEvents::FinishAdditionalZints);
    }
}

void BaseGameModeHandler::MoveCoinsBesideResults() {
    // In portrait the counter stays where it is.
    if (!engine::Screen::IsLandscape()) return;
    engine::RectTransform::Of(*Match::additionalZints)
        .SetAnchoredPosition(Match::scoresParent ? kCoinsBesideLeaderboard : kCoinsAlone);
}

void BaseGameModeHandler::CheckTasks(bool hasGameEnded) {
    if (App::isDzen) return;
    // Progress is brought up to date before completion is checked. No object type is given, and
    // object tasks are skipped.
    RefreshProgressTasks(std::nullopt, true, hasGameEnded);
    RefreshCompleteTasks(hasGameEnded);
}

bool BaseGameModeHandler::CheckIsFirstTaskFinished() const {
    return LevelDataExtension::IsFirstTaskFinished(MapsDataBase::GetCurrentLevel());
}

void BaseGameModeHandler::OnEnemyEaten(IEatable& eaten) {
    // Eaten holes that are not bots are ignored here.
    if (dynamic_cast<Enemy*>(&eaten)) InGameTaskData::RemoveContestTarget(eaten);
}

void BaseGameModeHandler::OfferLastChance(Enemy& killer) {
    // The reference itself records that the offer was made: CreateLastChancePrefab sets it, and
    // from then on the killer is told at once that the match is over.
    if (Match::lastChance.IsSet()) {
        killer.OnPlayerEatenGameOver();
        return;
    }
    CreateLastChancePrefab();
    // The killer's game-over reaction waits for this event, so the match is not yet lost while the
    // offer is open.
    Messenger::AddListener(GameEvents::PlayerEaten, &killer, &Enemy::OnPlayerEatenGameOver);
}

void BaseGameModeHandler::CreateLastChancePrefab() {
    Match::lastChance = Show(App::prefabs().lastChance);
}

void BaseGameModeHandler::SetTaskDataInAfterGame() {
    AfterGameMenu* menu = FindAfterGameMenu();
    if (!menu) return;
    if (LevelSelection::TutorialOnItsLocation()) {
        menu->SetTutorialTaskData();
    } else {
        menu->SetTaskData();
    }
}

void BaseGameModeHandler::StartAfterGameFlow(AfterGameEndAnimation& endAnimation) {
    // Outside the tutorial location an ad may always be tried; inside it the remote switch
    // decides, and it is read only there.
    const bool isAdAllowed =
        !LevelSelection::TutorialOnItsLocation() ||
        RSController::RSGetRemoteBool(RemoteKeysContainer::isInterstitialEnabledInTutorialLocation);
    // The callback runs after the animation, when the caller's share of the handler may be gone,
    // so it carries its own.
    const auto showUnlocks = [self = shared_from_this()] { self->ShowOpenedContentAfterGame(); };
    if (isAdAllowed) {
        // The unlocks are passed on as the ad's callback, which keeps them from appearing beneath
        // it.
        endAnimation.Show([showUnlocks] { GameADS::TryShowInterstitial(showUnlocks); });
    } else {
        endAnimation.Show(showUnlocks);
    }
}

void BaseGameModeHandler::ShowOpenedContentAfterGame() {
    // The results follow from the callback, once the opened content has been dealt with.
    OpenedContentStack::Show([self = shared_from_this()] { self->ShowAfterGame(); });
}

void BaseGameModeHandler::ShowAfterGame() {
    // The menu is looked up again, because time has passed since the match stopped and the object
    // may have gone.
    if (AfterGameMenu* menu = FindAfterGameMenu()) {
        const auto* tutorial = ContextHUB<TutorialController>::TryGet();
        App::prefabs().aftergameFactory.TryAddSubMenus(*menu);
        // The first argument is true for a lost match, hence the negation. Without a tutorial
        // controller the second is false.
        menu->Show(!App::isWin, tutorial && tutorial->isTutorialLocationSelected());
    } else if (Match::gameOver) {
        // Results without an AfterGameMenu, such as a free-play form that has none, are simply
        // switched on.
        Match::gameOver->SetActive(true);
    }
}

}  // namespace nebrix
