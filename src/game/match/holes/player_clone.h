#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/match/eatable.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

class Enemy;
class Name;
class ObjScore;
class SkinView;

/// A small hole of the player's team, which feeds itself and the player.
class PlayerClone final : public engine::Component, public IEatable, public IResettableActor {
public:
    /// The caller hands it to the PlayerClonesController.
    static PlayerClone& Create(engine::Vec3 position, engine::Vec3 size, int level, const engine::Template<>& skin);
    /// The same, next to the player and in the player's skin.
    static PlayerClone& CreateClone(engine::Vec3 size, int level);

    void Describe(engine::Fields& fields) override;

    void SetSkin(engine::Ref<SkinView> skin) { _skin = skin; }
    void SetCloneLevel(int level) { _level = level; }
    /// Starts the time anew when it is immortal already.
    void EnableImmortal(float seconds);
    void DisableImmortal();
    void DisableObject();
    /// Replaces a growth that is under way.
    void GrowTo(float size);

    /// Goes for the nearest bot of a lower level that is near enough, if any.
    void FindClosestEnemy();
    /// Subtracted from the clone's size when judging whether its target is in reach.
    void SetFoodSize(float size) { _foodSize = size; }
    /// A bot that this clone swallowed comes back as the mode says.
    static void StartWaitRespawnEnemy(IEatable& eaten);

    int level() const { return _level; }
    Name& nickName() const { return *_nickName; }
    /// An object or a bot.
    IEatable* closest() const { return _closest.get(); }

    engine::Node& getSceneObject() const override { return node(); }
    int resetPriority() const override { return 2; }
    int postResetPriority() const override { return 2; }
    void ResetActor() override;
    void PostResetActor() override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Eat(IEatable& target);
    void EatEnemy(Enemy& bot);
    void TryLevelUp();
    engine::Routine StayImmortal(float seconds);

    engine::Ref<Name> _nickName;
    engine::Ref<SkinView> _skin;
    engine::Ref<IEatable> _closest;
    engine::Ref<engine::Node> _immortalParticle;
    engine::RoutineHandle _immortalRoutine;
    engine::RoutineHandle _growth;
    int _level = 0;
    float _speed = 0;
    float _foodSize = 0;
};

}  // namespace nebrix
