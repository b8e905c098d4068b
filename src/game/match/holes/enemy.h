#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/template.h"
#include "game/match/difficulty/difficulty_parameters.h"
#include "game/match/eatable.h"

namespace engine {
class SphereCollider;
}

namespace nebrix {

class Name;
class ObjScore;
class PlayerControl;
class SkinView;

/// A bot: a hole that drives to the nearest thing it may eat, and eats by distance.
class Enemy final : public engine::Component, public IEatable {
public:
    static engine::Signal<Enemy&>& increasedSize();

    void Describe(engine::Fields& fields) override;

    void SetSkin(engine::Node& skinInstance, const engine::Template<>& skinTemplate);
    void ApplyName(std::string name);
    void UpdateLocalDifficultyParameters(const LocalDifficultyParameters& parameters, float t);

    // Choosing a target.
    /// An index into `foodModels`; 0 when nothing fits.
    int GetTargetFood(engine::Vec3 from) const;
    void ForceFindClosestFood();
    /// Prefers a smaller hole nearby to the present target.
    void FindClosestEnemy();
    /// Of the target; a larger one is eaten from closer by.
    void SetFoodSize(float size) { _foodSize = size; }
    void ForgetPlayer();
    /// Leaves the player alone for a few seconds.
    void StartWaitingSavePlayer();
    void StartPvpMode();
    void StartEatEnemies() { _isEatEnemies = true; }
    void StopEatEnemies() { _isEatEnemies = false; }

    // Eating and growing.
    void EatObject(IEatable& prey);
    void ScoreAddFood(int foodLevel);
    void ScoreAddEnemy(int preyLevel);
    void TryLevelUp(int score);
    void LevelDown();
    void FakeLvLUp(int levels);
    void UpdateLevelView();

    // Effects.
    /// Takes the share `multiplier` off its speed for a while.
    void TempDecelerate(float duration, float multiplier);
    /// These only show and hide the ice; the scoreboard slows the bots.
    void Freeze();
    void StopFreeze();
    static engine::Node& CreateDeathEffect(engine::Vec3 position, engine::Vec3 scale);

    // Leaving the match.
    void StartWaitRespawnEnemy(IEatable& hole);
    /// For good. The level and kill tables are the caller's business.
    void DisableObject();
    /// This bot has eaten the player, who does not come back.
    void OnPlayerEatenGameOver();

    /// An object or a hole; null when it has no target.
    IEatable* closest() const { return _closest.get(); }
    /// Its entry in the level table as of its last score.
    int level() const { return _level; }
    bool isAlive() const { return _isAlive; }
    bool isEatEnemies() const { return _isEatEnemies; }
    const engine::Template<>& skinTemplate() const { return _skinTemplate; }
    engine::Node& getSceneObject() const override { return node(); }

    /// Before the factors of difficulty, scoreboard and tutorial.
    float speed = 0;
    bool isScoreGainEnabled = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    float scale() const { return node().localScale().x; }
    int& tableLevel();
    float reach() const;

    engine::Routine FaceNorth();
    engine::Routine FindFoodProcess();
    engine::Routine FindClosestFood();
    void TargetFood(ObjScore& food);
    void Wander();
    void Drive(engine::Vec3 point, float turnRate, float speedFactor);
    void CheckPlayer(bool isReachingForPlayer);
    void EndChase();
    engine::Routine WaitStopEatPlayer();
    engine::Routine WaitSavePlayer();

    void EatPlayer(PlayerControl& player);
    void EatEnemy(Enemy& prey);
    void EatFood(ObjScore& food);
    void AfterScore(int score);
    engine::Routine Decelerate(float duration, float multiplier);

    engine::Ref<Name> _enemyName;
    engine::Ref<engine::SphereCollider> _sphereCollider;
    engine::Ref<SkinView> _skinView;
    engine::Template<> _skinTemplate;
    engine::Ref<engine::Node> _freezeEffect;
    engine::Ref<IEatable> _closest;

    engine::RoutineHandle _waitStopEatPlayer;
    engine::RoutineHandle _tempDecelerateRoutine;
    engine::RoutineHandle _growth;

    EnemyLocalDifficultyParameters _difficulty;
    float _tutorialSpeedCoof = 1;
    float _deceleratorSpeedMultiplier = 0;
    float _foodSize = 0;
    int _level = 0;
    /// The level that its score has earned, which a forced change leaves behind.
    int _actualLevel = 0;

    bool _isAlive = true;
    bool _isEatEnemies = false;
    /// It may chase the player; it is chasing; it is leaving the player alone.
    bool _eatPlayerDO = false;
    bool _gettingPlayer = false;
    bool _waitSavePlayer = false;
};

}  // namespace nebrix
