// The player's life, score and levels. Hunting and the autopilot are in player_hunting.cpp.
#include "game/match/holes/player_control.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/boosters/bar/create_boosters.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/core/state/local_information.h"
#include "game/hud/scores/add_score_view.h"
#include "game/hud/scores/level_progress_bar_controller.h"
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/name.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/match/steering/camera_ray.h"
#include "game/match/steering/joystick.h"
#include "game/progression/tasks/in_game_task_data.h"
#include "game/services/ads/game_ads.h"
#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/passive_abilities.h"
#include "game/skins/skin_view.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

ENGINE_COMPONENT(PlayerControl);

namespace {

using engine::Vec3;

constexpr float WAIT_REWARD_LOADING = 15;
constexpr float kStartImmortalSeconds = 7;
constexpr int kMaxScorePopUps = 30;
constexpr float kMaxPopUpDelay = 0.2f;
// A level counted from 0: from 5 on, shown as 6, ShowLevelUp disables the camera's ray.
constexpr int kLastSeeThroughLevel = 4;
/// From this percentage on, the objects below this size are marked.
constexpr float kMarkFromPercent = 97;
constexpr float kMarkBelowSize = 10;
constexpr std::string_view kMarkerTag = "unlimIndicator";

const GameController& Location() {
    return *ApplicationController::gameController;
}

// Levels are indexes into the thresholds, so 10 entries make 9 the top.
int TopLevel() {
    return static_cast<int>(Location().scoreInLevel.size()) - 1;
}

// Gives null when the current skin lacks the ability. The skin is asked at each call, so nothing
// is kept that a change of skin could make stale.
template <class Ability>
Ability* SkinAbility() {
    return ApplicationController::skinsData().currentSkin().TryGetAbility<Ability>();
}

template <class Hook>
void ActivateSkinAbility() {
    if (Hook* hook = SkinAbility<Hook>()) hook->Activate();
}

}  // namespace

// Made at the first call and shared by all players that follow, so a connection can be older than
// the player and outlive it. The four signals below work the same way.
engine::Signal<ObjScore&>& PlayerControl::ateFood() {
    static engine::Signal<ObjScore&> signal;
    return signal;
}

engine::Signal<Enemy&>& PlayerControl::ateHole() {
    static engine::Signal<Enemy&> signal;
    return signal;
}

engine::Signal<>& PlayerControl::wasEaten() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& PlayerControl::increasedSize() {
    static engine::Signal<> signal;
    return signal;
}

engine::Signal<>& PlayerControl::reachedMaxSize() {
    static engine::Signal<> signal;
    return signal;
}

void PlayerControl::Describe(engine::Fields& fields) {
    fields.Required("playerName", _playerName);
}

void PlayerControl::OnCreate() {
    // True while both the saved level and the saved map are the first ones. It is read once, so
    // progress saved during the match does not change it.
    _isFirstGame =
        MapNavigationPrefs::LoadSelectedPlayerLevel() == 0 && MapNavigationPrefs::LoadSelectedPlayerMap() == 0;
    _difficultyDoubleFoodScoreChance = GameDifficulty::GetCurrentGlobalParameters().foodDoubleScoreChance;
}

void PlayerControl::OnStart() {
    _isLive = true;
    InGameTaskData::SetPlayerWasKilled(false);
    Messenger::AddListener(GameEvents::PlayerScoreAdd, this, &PlayerControl::ScoreAddFood);
    Messenger::AddListener(GameEventsBoosters::START_VAMPIRE, this, &PlayerControl::StartVampire);
    Messenger::AddListener(GameEventsBoosters::STOP_VAMPIRE, this, &PlayerControl::StopVampire);
    Messenger::AddListener(GameEventsBoosters::DO_EAT_ENEMIES, this, [this] { IsEatEnemy = true; });
    // The two orientations have their own tables of view angles, so a resize looks up the present
    // level again.
    engine::Screen::onResized().Connect(this, [this] { ZoomToLevel(LocalInformation::playerLevel); });
    ZoomToLevel(LocalInformation::playerLevel);
    ActivateSkinAbility<IOnStartSkinAbility>();
}

void PlayerControl::OnUpdate() {
    // While game time stands still, the mode gets no player update.
    if (engine::Time::delta() > 0) CurrentMode()->OnPlayerUpdate(*this);
}

void PlayerControl::OnDestroy() {
    // Set before the clean-up, because DoPlayerImmortal reads it and must not start a routine for
    // a player that is going away.
    _isDestroyed = true;
    if (const auto& clones = LocalInformation::playerClonesController) clones->OnGameEnd();
    for (const auto& object : _tempObjects) {
        if (object) object->Destroy();
    }
}

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (auto* food = other.node().Get<ObjScore>()) {
        // Physics is switched on for an object when it enters the player's trigger.
        food->EnablePhysics();
    } else if (other.node().tag() == kMarkerTag) {
        other.node().SetActive(false);
    }
}

void PlayerControl::ConnectDependencies(engine::Camera& camera) {
    _cameraMain = camera;
}

void PlayerControl::SetSkin(SkinView& skin) {
    _skin = skin;
}

engine::Camera& PlayerControl::mainCamera() const {
    return *_cameraMain;
}

SkinView& PlayerControl::skinView() const {
    return *_skin;
}

void PlayerControl::AddTempObject(engine::Node& object) {
    // Each addition first drops references to objects that are gone, so the list does not fill up
    // with them.
    std::erase_if(_tempObjects, [](const auto& kept) { return !kept; });
    _tempObjects.emplace_back(object);
}

void PlayerControl::ScoreAddFood(ObjScore& food, int level) {
    ateFood().Emit(food);
    int amount = Location().scoreEatFood.at(level);
    // Counted from the plain amount, before the doubling below, so luck does not distort the share
    // of the location eaten: 5 of 2000 points add 0.25.
    LocalInformation::percent +=
        static_cast<float>(amount) / static_cast<float>(LocalInformation::totalLocationScores) * 100;

    auto* hunger = SkinAbility<HungerAbility>();
    // Asked before the doubling, so hunger gets the undoubled amount; its answer also chooses the
    // pop-up.
    const bool isHungry = hunger && hunger->GetNewScoreAmount(amount);
    // The chance is a percentage: 25 doubles when the draw is below 25, and 0 never does.
    if (_difficultyDoubleFoodScoreChance > engine::Dice().Range(0, 100)) amount *= 2;

    const PrefabsContainer& prefabs = ApplicationController::prefabs();
    AddScore(amount, isHungry ? prefabs.scoreAddExampleVampirism : prefabs.scoreAddExampleFood);
}

void PlayerControl::AddScore(int amount, const engine::Template<>& view) {
    if (int* score = LocalInformation::scores.Find(engine::Ref<IEatable>(this))) *score += amount;
    // Only the picture depends on this limit, the points are already added. Pop-ups still waiting
    // out their delay are not children yet and do not count.
    if (hasAddScoreAnimation && LocalInformation::addScoreParentGO->childCount() <= kMaxScorePopUps) {
        ShowAddScore(amount, view);
    }
    ScoreAddReaction();
}

void PlayerControl::ShowAddScore(int score, const engine::Template<>& view) {
    StartRoutine(PopUpScore(score, view));
}

// The template is taken by value because the routine lives on after the caller has returned.
engine::Routine PlayerControl::PopUpScore(int score, engine::Template<> view) {
    // Size and place are taken before the wait, so the number appears where the food was eaten,
    // even if the hole has moved on. A hole of size 6 scatters them by up to 2 on each axis.
    const float size = scale();
    Vec3 point = node().position();
    point.x += engine::Looks().Range(-size / 3, size / 3);
    point.z += engine::Looks().Range(-size / 3, size / 3);
    point.y = 0;
    co_await engine::Seconds(engine::Looks().Range(0.f, kMaxPopUpDelay));

    engine::Node& parent = *LocalInformation::addScoreParentGO;
    auto& popUp = view.Instantiate(parent, point, parent.rotation()).Require<AddScoreView>();
    popUp.SetText("+" + std::to_string(score));
    popUp.SetScale(size);
}

void PlayerControl::ScoreAddReaction() {
    if (!node().IsActive()) return;
    ActualLevelUp();
    if (const auto& bar = LocalInformation::levelProgressBarController) bar->AddScore();
    CheckSuperBooster();
}

void PlayerControl::ActualLevelUp() {
    CurrentMode()->OnPlayerScoreAddReaction(*this);
    const auto& thresholds = Location().scoreInLevel;
    // This is the level the hole shows, while the counter below holds the levels earned by score.
    // FakeLevelUp raises just the first. Both are references, so later reads see each change.
    const int& level = LocalInformation::playerLevel;
    int& earned = LocalInformation::actualPlayerLevel;
    int* score = LocalInformation::scores.Find(engine::Ref<IEatable>(this));
    // The entry at the earned level is the score needed to leave it: with 2 earned, entry 2
    // decides. One call takes one step, or two with the doubling, and any surplus waits for the
    // next score.
    if (!score || earned >= TopLevel() || *score < thresholds.at(earned)) return;

    // After a forced level-up the score lags behind the level, and the hole has had its growth already.
    const bool isLagging = earned < level;
    ++earned;
    // The bound leaves room for two levels: with a top of 9, level 7 is the last that can double.
    if (auto* doubling = SkinAbility<X2LvlUpAbility>();
        doubling && level < TopLevel() - 1 && doubling->TryGetChance()) {
        // From level 2, the counter goes to 4 and the score to entry 3, the price of leaving level
        // 3; the two raises then bring the level to 4. The score must be set before the raise,
        // since the level is a reference and would then read 3.
        ++earned;
        *score = thresholds.at(level + 1);
        RaiseLevel(1);
    }
    ActivateSkinAbility<IOnLevelUpSkinAbility>();
    RaiseLevel(1);
    if (isLagging) return;

    ShowLevelUp();
    CurrentMode()->OnPlayerLevelUp(*this);
}

void PlayerControl::FakeLevelUp(int levels) {
    if (LocalInformation::playerLevel >= TopLevel()) return;
    // The ability runs while the player's level still has its old value.
    ActivateSkinAbility<IOnLevelUpSkinAbility>();
    RaiseLevel(levels);
    ShowLevelUp();
}

void PlayerControl::RaiseLevel(int levels) {
    int& level = LocalInformation::playerLevel;
    // Stops at the top: level 8 raised by 3 with a top of 9 gives 9.
    level = std::min(level + levels, TopLevel());
    // Keeps the shared table, where holes look up each other's levels, in step with the player's
    // own.
    if (int* entry = LocalInformation::enemiesLevels.Find(engine::Ref<IEatable>(this))) *entry = level;
    _playerName->SetName(node().name(), level + 1);
}

void PlayerControl::ShowLevelUp() {
    const int level = LocalInformation::playerLevel;
    if (auto* ray = _cameraMain->node().Get<CameraRay>(); ray && level > kLastSeeThroughLevel) ray->ToDisableState();
    increasedSize().Emit();
    if (level == Location().modeParameters->maxPlayerLevel) reachedMaxSize().Emit();
    AudioSystem::Play(AudioSystem::action().levelUp);
    Extentions::DoVibration(ApplicationController::settingsContainer().vibroHoleLevelUp);

    ZoomToLevel(level);
    // The goal is an absolute size from the table, so a growth cut short does not make later sizes
    // wrong.
    const float size = Location().levelsLimits.at(level) * Location().holeSizeUpKoef * BoostersController::SizeKoef();
    // Two growths at once would both set the scale, so the old one ends and the new one starts
    // from the present width.
    _growth.Stop();
    _growth = StartRoutine(GameControllerInstance::LevelUpPlayer(node(), scale(), size));
    Messenger::Broadcast(GameEvents::PlayerLevelUp);
}

// The zoom goes on while the hole is eaten, so it does not run on the hole's node.
void PlayerControl::ZoomToLevel(int level) {
    const auto& table =
        engine::Screen::IsLandscape() ? Location().fieldOfViewLandscape : Location().fieldOfViewPortrait;
    // A zoom still under way would compete with the new one for the camera.
    _cameraLevelUp.Stop();
    _cameraLevelUp =
        engine::Runner::StartFor(*this, GameControllerInstance::LevelUpCamera(table.at(level), _cameraMain));
}

// With a rewarded ad loaded, the mode is asked at once. Without one, the first call starts a wait,
// and calls after its end ask the mode all the same, except in the first game.
void PlayerControl::CheckSuperBooster() {
    if (_isSpirit || !GameADS::isReady()) return;
    if (GameADS::IsLoadRewarded()) {
        CurrentMode()->CheckRewardBooster();
        // Both flags are set, so if a later call finds no ad loaded, it does not have to wait.
        _isWaitedADS = _isWaitedComplete = true;
    } else if (!_isWaitedADS) {
        _isWaitedADS = true;
        engine::Runner::StartFor(*this, WaitRewardLoading());
    } else if (_isWaitedComplete && !_isFirstGame) {
        CurrentMode()->CheckRewardBooster();
    }
}

engine::Routine PlayerControl::WaitRewardLoading() {
    // Counted in real time, so the wait goes on while the game is paused.
    co_await engine::RealSeconds(WAIT_REWARD_LOADING);
    _isWaitedComplete = true;
}

void PlayerControl::AddPercent() {
    const float percent = LocalInformation::CalculatePercent();
    // The exchange runs only once the percentage is reached, so the flag stays down until then and
    // the markers are made a single time.
    if (percent >= kMarkFromPercent && !std::exchange(_isUnlimIndicators, true)) MarkLastObjects();
    if (const auto& text = LocalInformation::percentText) text->SetText(engine::Format("{0:0.0}%", percent));
    if (const auto& filler = LocalInformation::percentFiller) {
        // The fill from the last call is dropped, or two tweens would pull at the same bar.
        engine::Tween::KillAllOf(*filler);
        // The bar takes a share from 0 to 1, so 50 percent becomes 0.5.
        filler->FillTo(percent * 0.01f, 0.5f).Unscaled();
    }
}

void PlayerControl::MarkLastObjects() {
    const engine::Template<>& prefab = ApplicationController::prefabs().objIndicatorUnlimitedMode;
    for (const FoodModel& model : LocalInformation::foodModels) {
        if (!model.isLive || !model.food || model.food->size() >= kMarkBelowSize) continue;
        engine::Node& object = model.food->node();
        engine::Node& marker = prefab.Instantiate(object, object.position(), prefab.prototype().localRotation());
        // Starts at nothing, so that the tween can let the marker grow to the size of its object.
        marker.SetLocalScale(Vec3(0));
        engine::ScaleTo(marker, model.food->size(), 0.25f).Unscaled();
        // Handed over so that OnDestroy also removes the markers still left.
        AddTempObject(marker);
    }
}

void PlayerControl::OnDead() {
    InGameTaskData::SetIAmAlive(false);
    InGameTaskData::SetPlayerWasKilled(true);
    _isLive = false;
}

void PlayerControl::OnPlayerEaten() {
    if (BoostersController::GetBoostersCount(BoosterType::Clone) == 0) return;
    LocalInformation::playerClonesController->OnPlayerEaten();
    wasEaten().Emit();
}

void PlayerControl::OnRespawn() {
    InGameTaskData::SetIAmAlive(true);
    _isLive = true;
    ActivateSkinAbility<IOnRespawnSkinAbility>();
    // The spirit state survives a respawn, so autoplay and the disabled joystick are set again.
    if (_isSpirit) TurnIntoSpirit();
}

void PlayerControl::DoPlayerImmortal() {
    if (!_isDestroyed) engine::Runner::StartFor(*this, StayImmortal());
}

engine::Routine PlayerControl::StayImmortal() {
    Messenger::Broadcast(GameEventsBoosters::START_IMMORTAL);
    isStartImmortal = true;
    const engine::Ref<engine::Node> effect = ApplicationController::prefabs().immortalEffect.Instantiate(node());
    co_await engine::Seconds(kStartImmortalSeconds);
    Messenger::Broadcast(GameEventsBoosters::STOP_IMMORTAL);
    isStartImmortal = false;
    // The effect is a child of the hole and may have gone during the wait, hence the check.
    if (effect) effect->Destroy();
}

// Hands the hole to the autopilot and takes the joystick away. The flag also keeps
// CheckSuperBooster from asking the mode for reward boosters.
void PlayerControl::TurnIntoSpirit() {
    _isSpirit = _isLive = true;
    if (const auto& boosters = LocalInformation::createBoostersComponent) boosters->ResetActor();
    AutoplayBooster::ForceSetAutoplay(true);
    LocalInformation::joystick->activated = false;
}

}  // namespace nebrix
