#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/action_list.h"
#include "game/match/eatable.h"
#include "game/match/food/food_parameter.h"
#include "game/match/reset/resettable.h"
#include "game/progression/object_type.h"

namespace engine {
class BoxCollider;
class ConstantForce;
class RigidBody;
}  // namespace engine

namespace nebrix {

class BoosterSeekerAbility;
class ObjScoreSoundPlayer;
class PathMovement;
struct FoodModel;

/// A thing that holes can swallow: it tips in, sinks, comes back, and follows magnets.
class ObjScore final : public engine::Component, public IEatable, public IResettableFood {
public:
    /// The tag of an object that stands in the location.
    static constexpr std::string_view kTag = "obj";

    void Describe(engine::Fields& fields) override;

    void AwakeActor();
    /// Enters the object into the match, at the end of `foodModels`.
    void StartActor();
    void SetBoosterSeekerAbility(BoosterSeekerAbility& ability) { _boosterSeeker = &ability; }

    /// Lets it tip into the player's hole for as long as that stays near.
    void EnablePhysics();
    /// Swallows it and returns its level. Clones count as the player.
    int EatFoodMath(const engine::Node& eater, bool eaterIsPlayer);
    void DisableCollision();
    void EnableCollision();
    /// Hides it, and brings it back after `min` to `max` seconds unless it is a moving object.
    void RespawnFood(float min, float max);
    void DisableObject();

    /// Draws it towards the player's hole until it is out of reach or the magnet ends.
    void Magneto(float radius, float speed);
    void StopMagneto();
    bool isPulled() const { return _isPulled; }
    void UpdatePosition(engine::Vec3 position);

    /// Null when it has no parameter of that class.
    template <class T>
    T* TryGetParameter() const {
        for (const auto& parameter : _foodParameters) {
            if (T* found = dynamic_cast<T*>(parameter.get())) return found;
        }
        return nullptr;
    }

    int foodLevel() const { return _foodLevel; }
    float size() const { return _size; }
    /// False from the moment it is eaten until it is restored.
    bool isActive() const { return _isActive; }
    /// Where code last put it; tipping into a hole does not count.
    engine::Vec3 getPosition() const { return _actualPosition; }
    /// Its record in `foodModels`, good until that list changes; null while it takes no part in the match.
    const FoodModel* model();
    /// It is in the match, and no hole has taken it.
    bool CanBeEaten();

    engine::Node& getSceneObject() const override { return node(); }
    int resetPriority() const override { return 10; }
    int postResetPriority() const override { return 5; }
    void ResetActor() override;
    void PostResetActor() override;

    ObjectType thisType;
    engine::Signal<> onEatAction;
    engine::Signal<> onRestoreAciton;

private:
    void OnCreate() override;
    void OnEnable() override;

    void CaptureStartPose();
    void SetLevel();
    void EnterMatch();
    void SetLive(bool live);
    void SetVisible(bool visible);
    void DisablePhysics();
    void Restore();

    engine::Routine WatchHole();
    engine::Routine Swallow(engine::Vec3 eaterPosition, bool eaterIsPlayer);
    engine::Routine Sink(float fallSpeed, float spinSpeed, engine::Vec3 axis);
    engine::Routine ComeBack(float delay);
    engine::Routine Pull(float radius, float speed);
    engine::Routine PullWithin(float squaredReach, float speed);

    engine::ActionList _onEatActions;
    engine::ActionList _onRestoreActions;
    std::vector<std::shared_ptr<FoodParameter>> _foodParameters;

    engine::Ref<engine::RigidBody> _thisRigidbody;
    engine::Ref<engine::BoxCollider> _thisCollider;
    engine::Ref<engine::ConstantForce> _thisConstantForce;
    engine::Ref<PathMovement> _thisPathMovement;
    engine::Ref<ObjScoreSoundPlayer> _thisObjScoreSoundPlayer;
    BoosterSeekerAbility* _boosterSeeker = nullptr;

    engine::Vec3 _startPos{0};
    engine::Quat _startRotation = engine::kNoRotation;
    engine::Vec3 _startScale{1};
    engine::Vec3 _startColliderSize{1};
    engine::Vec3 _actualPosition{0};

    engine::RoutineHandle _physicsWatch;
    engine::RoutineHandle _magnetoRoutine;
    /// Booster icons that flew up from this object.
    std::vector<engine::Ref<engine::Node>> _tempObjects;
    /// Where the record was last found.
    size_t _modelIndex = 0;
    int _foodLevel = 0;
    float _size = 0;
    bool _isActive = true;
    bool _isAwake = false;
    bool _isPulled = false;
    bool _isTree = false;
};

}  // namespace nebrix
