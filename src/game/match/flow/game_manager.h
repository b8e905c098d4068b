#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/flow/hole_spawner.h"
#include "game/match/reset/resettable.h"

namespace nebrix {

class GameController;
struct Sound;

/// Sets each match of a location scene up, and books its result when "Winner" or "GameOver" is broadcast.
class GameManager final : public engine::Component, public IResettableActor {
public:
    /// After every set-up.
    static inline engine::Signal<> gameInited;
    /// The player asked to play the level again; the loading screen is only beginning to show.
    static inline engine::Signal<> gameRetry;
    /// After the result is booked.
    static inline engine::Signal<> gameEnd;
    /// The match finished its level's first task for the first time.
    static inline engine::Signal<> nextLevelOpened;

    void ConnectCamera(engine::Camera& camera);
    void AwakeActor();
    void StartActor();

    int resetPriority() const override { return 15; }
    int postResetPriority() const override { return 15; }
    void ResetActor() override;
    void PostResetActor() override;

    GameController& controller() const;
    /// From the set-up, before the opening tap, until the first "Winner" or "GameOver".
    bool isRunning() const { return _phase == Phase::Running; }
    bool isOver() const { return _phase == Phase::Over; }

    // For the mode that builds the match. Each bot takes the first of LocalInformation::enemiesSpeed.
    void CreateEnemies(int count);
    void CreateBoss(int count, const engine::Template<>& skin);
    void InitContestTasks(bool isTargetImmortalToEnemies);
    void InitActiveTask();
    engine::Node& CreateTutorialActiveTasks(const engine::Template<>& view);
    /// Has the next reset destroy this.
    void KeepForThisMatch(engine::Node& object);
    void InitNextKickObject();
    void InitRoyalBattleText();
    void InitScoresParentObject();
    void InitPercentObject();
    void InitLastTimeObject();
    void InitTimeObject();
    void CreateShieldTimer();
    void HideLevelProgressBar();
    void StartWaitingKickTimer(float seconds);

    // During the match.
    /// Hides an eaten bot or clone and brings it back, whatever becomes of its eater meanwhile.
    void RespawnLater(IEatable& hole);
    /// Whether the player's next "RespawnPlayer" is awaited.
    void ListenForRespawn(bool listen);
    /// The match clock reached zero.
    void EndGameElimination();
    /// The offer of extra time comes once a match.
    bool IsNeedAdditionalTime() const;
    void CreateAdditionalTimer();
    /// A tie is every hole having the player's value.
    void CheckEndGameTie(const ScoreTable& table);

    /// Plays the level again on the loaded scene.
    void ReplyGame();

private:
    enum class Phase { Idle, Running, Over };

    void Init();
    void InitGameOverObject();
    void ActivateProgressBar();
    void DoStartTimer();
    void PlayBackMusic();
    void RespawnPlayer();
    void ListenForAddTime();

    void GameOver();
    void Winner();
    void BookWin();
    void StopGameReaction(const Sound& sound);
    void ShowRewardForm();
    void PlayWinParticles();
    void HideActionUI();
    engine::Routine Replay();

    engine::Ref<engine::Camera> _mainCamera;
    HoleSpawner _spawner;
    /// Destroyed at the next reset.
    std::vector<engine::Ref<engine::Node>> _tempObjects;
    Phase _phase = Phase::Idle;
    bool _isStopped = false;
    bool _isNeedCheckForOpenNextLevel = false;
};

}  // namespace nebrix
