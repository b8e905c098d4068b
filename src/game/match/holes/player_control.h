#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "game/match/eatable.h"

namespace engine {
class Camera;
}

namespace nebrix {

class Enemy;
class ISkinAbility;
class Name;
class ObjScore;
class SkinView;

/// The player's hole: it scores, grows, eats bots and can steer itself. The Joystick moves it in normal play.
class PlayerControl final : public engine::Component, public IEatable, public engine::ContactListener {
public:
    /// Also for what the player's clones eat.
    static engine::Signal<ObjScore&>& ateFood();
    static engine::Signal<Enemy&>& ateHole();
    /// Only while the player has a Clone booster in stock.
    static engine::Signal<>& wasEaten();
    static engine::Signal<>& increasedSize();
    static engine::Signal<>& reachedMaxSize();

    void Describe(engine::Fields& fields) override;

    void ConnectDependencies(engine::Camera& camera);
    void SetSkin(SkinView& skin);
    /// The object is destroyed together with the hole.
    void AddTempObject(engine::Node& object);

    // Score and levels.
    void OnCloneEatFood(ObjScore& food, int level) { ScoreAddFood(food, level); }
    /// Raises the level without the score for it, as far as the last one.
    void FakeLevelUp(int levels);
    /// Refreshes the eaten percentage, and near the end marks the small objects that are left.
    void AddPercent();
    void ShowAddScore(int score, const engine::Template<>& view);

    // Death and return.
    void OnDead();
    void OnPlayerEaten();
    void OnRespawn();
    void DoPlayerImmortal();
    void TurnIntoSpirit();

    // Eating bots.
    /// Eats every bot in reach that is of a lower level.
    void FindClosestEnemy();
    /// Shows `factor` times the score for the bot just eaten.
    void StartWaitingScoreAddText(int factor);
    void StartWaitingRespawnEnemy(IEatable& hole);
    /// Starts scoring for each bot nearby, twice a second. An ability is shown whenever it drains one.
    void FindVampireEnemy(float scoreMultiplier, float radiusMultiplier, const ISkinAbility* ability = nullptr);

    // The autopilot: search, then steer.
    bool IsAutoplay() const;
    void AutoFindClosestFood();
    void AutoFindClosestEnemy();
    void AutoFindController();
    void ResetAutoObjects() { _closestEatable = nullptr; }

    bool isLive() const { return _isLive; }
    bool isSpirit() const { return _isSpirit; }
    engine::Camera& mainCamera() const;
    SkinView& skinView() const;
    /// The level of the bot that is being eaten.
    int tempEnemyScoreLevel() const { return _tempEnemyScoreLevel; }
    engine::Node& getSceneObject() const override { return node(); }

    bool IsEatEnemy = true;
    bool hasAddScoreAnimation = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { ResetAutoObjects(); }
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float scale() const { return node().localScale().x; }

    void ScoreAddFood(ObjScore& food, int level);
    void AddScore(int amount, const engine::Template<>& view);
    engine::Routine PopUpScore(int score, engine::Template<> view);
    void ScoreAddReaction();
    void ActualLevelUp();
    void RaiseLevel(int levels);
    void ShowLevelUp();
    void ZoomToLevel(int level);
    void CheckSuperBooster();
    engine::Routine WaitRewardLoading();
    void MarkLastObjects();

    void EatEnemy(Enemy& enemy);
    engine::Routine StayImmortal();
    void StartVampire();
    void StopVampire() { _findVampireEnemy.Stop(); }
    engine::Routine Drain(int score, float radiusMultiplier, const ISkinAbility* ability);
    void DrainEnemy(Enemy& enemy, int score);

    engine::Ref<Name> _playerName;
    engine::Ref<engine::Camera> _cameraMain;
    engine::Ref<SkinView> _skin;
    std::vector<engine::Ref<engine::Node>> _tempObjects;
    engine::RoutineHandle _cameraLevelUp;
    engine::RoutineHandle _growth;
    engine::RoutineHandle _findVampireEnemy;

    engine::Ref<IEatable> _closestEatable;
    float _foodSize = 0;
    int _tempEnemyScoreLevel = 0;
    /// In percent.
    int _difficultyDoubleFoodScoreChance = 0;

    bool _isLive = false;
    bool _isSpirit = false;
    bool _isDestroyed = false;
    bool _isUnlimIndicators = false;
    bool _isWaitedADS = false;
    bool _isWaitedComplete = false;
    bool _isFirstGame = false;
};

}  // namespace nebrix
