/*
 * Takes one swallowable object through a match: pulled or tipped near the hole, eaten, sunk, and
 * brought back. StartActor enters it in the shared foodModels table, which SetLive and
 * UpdatePosition keep in step with the node. EatFoodMath closes it to further eating and leaves
 * the rest to the Swallow routine, which ends by handing the object to the mode. RespawnFood and
 * ComeBack return it within the match, while ResetActor and then PostResetActor prepare it for
 * another.
 */
#include "game/match/food/obj_score.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model_renderer.h"
#include "engine/tween/motions.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/food_drops.h"
#include "game/match/food/obj_score_sound_player.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/world/props/path_movement.h"
#include "game/world/props/slerp_to_look_at.h"

namespace nebrix {

ENGINE_COMPONENT(ObjScore);

namespace {

using engine::Search;
using engine::Vec3;

constexpr float kSinkSeconds = 0.5f;
/// Units and degrees a second. What the player eats has tipped already, so it only drops.
constexpr float kPlayerFallSpeed = 90;
// Over the half second of sinking, a bot's food drops 25 units and turns 125 degrees; the player's
// drops 45 units.
constexpr float kBotFallSpeed = 50;
constexpr float kBotSpinSpeed = 250;
/// From this size an object grows back instead of appearing at once.
constexpr float kGrowBackSize = 2;
constexpr float kGrowBackSeconds = 0.2f;
/// A magnet narrows the largest objects that the hole can take, so that they slide in.
constexpr float kMagnetColliderScale = 0.65f;

}  // namespace

void ObjScore::Describe(engine::Fields& fields) {
    fields.Optional("thisType", thisType);
    fields.Optional("onEatActions", _onEatActions);
    fields.Optional("onRestoreActions", _onRestoreActions);
    fields.Optional("foodParameters", _foodParameters);
}

// Size and pose are taken here as well as in AwakeActor, so that a DisablePhysics or ResetActor
// that comes earlier has real values to put back.
void ObjScore::OnCreate() {
    _thisCollider = node().Require<engine::BoxCollider>();
    _thisRigidbody = node().Require<engine::RigidBody>();
    _thisConstantForce = node().Require<engine::ConstantForce>();
    _thisPathMovement = node().Get<PathMovement>();
    _thisObjScoreSoundPlayer = node().Get<ObjScoreSoundPlayer>();
    _thisRigidbody->SetKinematic(true);
    _startColliderSize = _thisCollider->size();
    CaptureStartPose();
}

void ObjScore::OnEnable() {
    if (_isAwake && _thisPathMovement) _thisPathMovement->OnEnableActor();
}

void ObjScore::AwakeActor() {
    _isAwake = true;
    _startColliderSize = _thisCollider->size();
    CaptureStartPose();
    if (_thisPathMovement) _thisPathMovement->AwakeActor();
    if (_thisObjScoreSoundPlayer) {
        _thisObjScoreSoundPlayer->Initialize();
        _thisObjScoreSoundPlayer->EnableSound();
    }
}

void ObjScore::StartActor() {
    _isActive = true;
    if (_thisPathMovement) _thisPathMovement->StartActor();
    EnterMatch();
}

// The pose is local, so it holds however the location is turned.
void ObjScore::CaptureStartPose() {
    _startPos = node().localPosition();
    _startRotation = node().localRotation();
    _startScale = node().localScale();
    _actualPosition = node().position();
}

// The level follows the wider horizontal side, doubled for trees. upper_bound finds the first
// limit above that size, so the limits must ascend: with limits 1, 2, 4 and a size of 2.5, two are
// reached and the level is 1. A size equal to a limit has reached it. Below the first limit the
// level stays as it was.
void ObjScore::SetLevel() {
    const GameController& location = *ApplicationController::gameController;
    const Vec3 extent = node().localScale() * _thisCollider->size();
    _isTree = node().name().find("tree-") != std::string::npos;
    _size = std::max(extent.x, extent.z) * (_isTree ? 2 : 1);

    const auto& limits = location.levelsLimits;
    const auto reached = std::ranges::upper_bound(limits, _size) - limits.begin();
    if (reached > 0) _foodLevel = static_cast<int>(reached) - 1;
    const int maxLevel = location.modeParameters->maxPlayerLevel;
    if (_foodLevel > maxLevel) _foodLevel = std::max(maxLevel - 1, 0);
}

void ObjScore::EnterMatch() {
    // Goes first, since both the record and the score depend on the level.
    SetLevel();
    _modelIndex = LocalInformation::foodModels.size();
    LocalInformation::foodModels.Add({this, _foodLevel, true, _actualPosition});
    // FoodDrops derives its booster odds from this sum.
    LocalInformation::totalLocationScores += ApplicationController::gameController->scoreEatFood.at(_foodLevel);
}

// Tries the remembered index first and checks by handle that the record there is this object's. If
// the table has changed, it searches and remembers the new place. Null when the object has no
// record.
const FoodModel* ObjScore::model() {
    const auto& models = LocalInformation::foodModels;
    if (_modelIndex < models.size() && models[_modelIndex].food.handle() == handle()) return &models[_modelIndex];
    const FoodModel* found = FoodModelExtension::TryGet(models, this);
    if (found) _modelIndex = static_cast<size_t>(found - models.begin());
    return found;
}

bool ObjScore::CanBeEaten() {
    if (!_isActive || !node().IsActive()) return false;
    const FoodModel* record = model();
    return record && record->isLive;
}

void ObjScore::SetLive(bool live) {
    _thisCollider->SetEnabled(live);
    node().SetTag(std::string(live ? kTag : "Untagged"));
    // The call to model() also corrects _modelIndex, so the index may be used right after it.
    if (model()) LocalInformation::foodModels.SetLive(_modelIndex, live);
}

void ObjScore::SetVisible(bool visible) {
    for (auto* renderer : node().GetAllInChildren<engine::ModelRenderer>(Search::IncludeInactive)) {
        renderer->SetEnabled(visible);
    }
}

// An object in play has to be moved through here, or the table would keep its old position. Sink
// moves the node directly, as the object is no longer live by then.
void ObjScore::UpdatePosition(Vec3 position) {
    node().SetPosition(position);
    _actualPosition = position;
    if (model()) LocalInformation::foodModels.Move(_modelIndex, position);
}

void ObjScore::EnablePhysics() {
    // A second watch would replace the handle of the first, which could then no longer be stopped
    // by it.
    if (!_isActive || _physicsWatch.IsRunning()) return;
    _thisRigidbody->SetKinematic(false);
    _thisConstantForce->SetEnabled(true);
    _physicsWatch = StartRoutine(WatchHole());
}

engine::Routine ObjScore::WatchHole() {
    const auto& player = LocalInformation::player;
    // The body stays loose up to twice the hole's scale away: 6 units for a scale of 3. The player
    // is tested at every step, since it may vanish while the routine waits.
    while (player && glm::distance(node().position(), player->node().position()) <= 2 * player->node().localScale().x) {
        co_await engine::PhysicsStep();
    }
    // Only a solid body is stood back on the ground, and the autopilot may have let this one drop.
    EnableCollision();
    DisablePhysics();
}

void ObjScore::DisablePhysics() {
    _physicsWatch.Stop();
    // Undoes the narrowing that Pull may have made; StopMagneto does not.
    _thisCollider->SetSize(_startColliderSize);
    _thisRigidbody->SetKinematic(true);
    _thisConstantForce->SetEnabled(false);
}

void ObjScore::DisableCollision() {
    _thisCollider->SetTrigger(true);
}

void ObjScore::EnableCollision() {
    _thisCollider->SetTrigger(false);
}

// Drops and task progress are for the player alone, so a bot's meal skips them. The returned level
// is what CheckEatFood passes on with the score event.
int ObjScore::EatFoodMath(const engine::Node& eater, bool eaterIsPlayer) {
    if (eaterIsPlayer) {
        FoodDrops::TryDropCoin();
        FoodDrops::TryDropBoosters(_boosterSeeker, _tempObjects);
        ++LocalInformation::collectedObjectsPerLastSecondAmount;
        if (!ApplicationController::isDzen) CurrentMode()->RefreshProgressTasks(thisType, false, false);
    }
    // Cleared before the listeners run, so CanBeEaten already refuses. It also keeps the
    // StopMagneto in Swallow from setting the path movement going again.
    _isActive = false;
    StartRoutine(Swallow(eater.position(), eaterIsPlayer));
    _onEatActions.Invoke();
    onEatAction.Emit();
    return _foodLevel;
}

engine::Routine ObjScore::Swallow(Vec3 eaterPosition, bool eaterIsPlayer) {
    SetLive(false);
    ++LocalInformation::deadFood;
    DisablePhysics();
    StopMagneto();
    if (_thisPathMovement) _thisPathMovement->StopMovement();

    const float spinSpeed = eaterIsPlayer || _isTree ? 0 : kBotSpinSpeed;
    const Vec3 axis = engine::Normalized(TumbleAxis(node(), eaterPosition));
    // Sink has no end of its own, so its handle is kept and stopped after the wait.
    const auto sinking = StartRoutine(Sink(eaterIsPlayer ? kPlayerFallSpeed : kBotFallSpeed, spinSpeed, axis));
    co_await engine::Seconds(kSinkSeconds);
    sinking.Stop();

    if (_thisObjScoreSoundPlayer) _thisObjScoreSoundPlayer->DisableSound();
    CurrentMode()->OnEatFoodMath(*this);
}

engine::Routine ObjScore::Sink(float fallSpeed, float spinSpeed, Vec3 axis) {
    while (true) {
        co_await engine::NextFrame();
        node().SetPosition(node().position() - engine::kUp * fallSpeed * engine::Time::delta());
        // A zero axis gives no direction to turn about, so such an object only drops.
        if (spinSpeed > 0 && axis != Vec3(0)) node().Rotate(engine::AngleAxis(spinSpeed * engine::Time::delta(), axis));
    }
}

void ObjScore::RespawnFood(float min, float max) {
    SetVisible(false);
    // An object with a path movement gets no timer: it stays hidden until Restore runs, for
    // instance through PostResetActor.
    if (_thisPathMovement) return;
    StartRoutine(ComeBack(UserStatsPrefs::IsFirstGame() ? Extentions::FirstGameFoodRandRespawnTime()
                                                        : engine::Dice().Range(min, max)));
}

engine::Routine ObjScore::ComeBack(float delay) {
    co_await engine::Seconds(delay);
    node().SetLocalRotation(_startRotation);
    // The start position is local, so it goes through the parent and stays right if the location
    // has been turned or moved.
    UpdatePosition(node().parent()->ToWorld(_startPos));
    if (_size >= kGrowBackSize) {
        node().SetLocalScale(Vec3(0));
        // Until it has its size, a hole would take it for a small object.
        SetVisible(true);
        co_await engine::ScaleTo(node(), _startScale, kGrowBackSeconds).Ease(engine::Ease::OutBack);
        node().SetLocalScale(_startScale);
    }
    SetLive(true);
    Restore();
}

void ObjScore::Restore() {
    _isActive = true;
    SetVisible(true);
    _onRestoreActions.Invoke();
    onRestoreAciton.Emit();
    if (_thisObjScoreSoundPlayer) _thisObjScoreSoundPlayer->EnableSound();
    EnableCollision();
}

void ObjScore::DisableObject() {
    StopAllRoutines();
    node().SetActive(false);
}

void ObjScore::Magneto(float radius, float speed) {
    if (_magnetoRoutine.IsRunning() || !_isActive || !node().IsActive()) return;
    // The listener and the flag are in place before the routine starts, so even a pull that ends
    // at its first check finds them to undo.
    Messenger::AddListener(GameEventsBoosters::STOP_MAGNETO, this, &ObjScore::StopMagneto);
    _isPulled = true;
    _magnetoRoutine = StartRoutine(Pull(radius, speed));
}

engine::Routine ObjScore::Pull(float radius, float speed) {
    if (const auto& player = LocalInformation::player) {
        const float scale = player->node().worldScale().x;
        // Compared with squared distances, so the reach is the scale times the root of the radius.
        // A scale of 3 and a radius of 4 give 36, or 6 units; the first stage uses 18, about 4.2
        // units.
        const float outer = scale * scale * radius;
        co_await PullWithin(outer / 2, speed);
        if (_foodLevel == LocalInformation::playerLevel) {
            _thisCollider->SetSize(_startColliderSize * Vec3(kMagnetColliderScale, 1, kMagnetColliderScale));
        }
        co_await PullWithin(outer, speed);
    }
    StopMagneto();
}

engine::Routine ObjScore::PullWithin(float squaredReach, float speed) {
    const auto& player = LocalInformation::player;
    while (player && engine::SquaredDistance(node().position(), player->node().position()) < squaredReach) {
        // Otherwise the path movement would go on moving the node against the pull.
        if (_thisPathMovement) _thisPathMovement->StopMovement();
        // Player level and speed add up to units a second: level 3 and speed 5 pull at 8.
        const float step = engine::Time::kPhysicsStep * (static_cast<float>(LocalInformation::playerLevel) + speed);
        UpdatePosition(engine::MoveTowards(node().position(), player->node().position(), step));
        co_await engine::PhysicsStep();
    }
}

void ObjScore::StopMagneto() {
    // Makes repeated calls harmless: the pull's own end, Swallow, ResetActor and the message may
    // each call this, and only the first after Magneto does the work.
    if (!std::exchange(_isPulled, false)) return;
    _magnetoRoutine.Stop();
    if (_thisPathMovement && CanBeEaten()) _thisPathMovement->StartMovement();
    Messenger::TryRemoveListener(GameEventsBoosters::STOP_MAGNETO, this, &ObjScore::StopMagneto);
}

void ObjScore::ResetActor() {
    StopAllRoutines();
    // StopAllRoutines has ended the pull but not its listener. _isPulled is still set, so this
    // call removes it.
    StopMagneto();
    // Tweens are completed before the pose is set, or one still running would overwrite it.
    engine::Tween::CompleteAllOf(node());
    DisablePhysics();
    node().SetLocalPosition(_startPos);
    node().SetLocalRotation(_startRotation);
    node().SetLocalScale(_startScale);
    // These are the booster icons that TryDropBoosters added; one may be gone already, hence the
    // test.
    for (const auto& object : std::exchange(_tempObjects, {})) {
        if (object) object->Destroy();
    }
    for (auto* particles : node().GetAllInChildren<engine::ParticleSystem>()) particles->Clear();
}

// Expects the node back at its start, as ResetActor leaves it, because CaptureStartPose takes the
// pose it finds as the new start. EnterMatch adds a record and a score again, so an old record
// still in the table would make the object count twice.
void ObjScore::PostResetActor() {
    node().SetActive(true);
    CaptureStartPose();
    EnterMatch();
    SetLive(true);
    Restore();
    for (auto* particles : node().GetAllInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace nebrix
