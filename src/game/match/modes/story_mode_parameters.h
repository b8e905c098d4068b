#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/match/modes/base_game_mode_parameters.h"

namespace nebrix {

class MapProgressBar;

/// Parameters of a mode that has a length.
class IHaveRoundTime {
public:
    virtual ~IHaveRoundTime() = default;

    /// In seconds.
    virtual int getRoundTime() const = 0;
};

class TimedModeParameters : public BaseGameModeParameters, public IHaveRoundTime {
public:
    void Describe(engine::Fields& fields) override;
    int getRoundTime() const final { return _roundTime; }

private:
    int _roundTime = 0;
};

/// A timed mode against a field of bots.
class ArenaModeParameters : public TimedModeParameters {
public:
    void Describe(engine::Fields& fields) override;

    int enemiesCount = 0;
    /// Seconds, give or take a fifth, until a swallowed object is back.
    int timeToRespawnFood = 0;
};

class ClassicGameModeParameters : public ArenaModeParameters {
public:
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
};

class DeathMatchGameModeParameters : public ArenaModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
    float holeRespawnTime() const override { return static_cast<float>(timeToRespawnEnemy); }

    /// Seconds until an eaten hole is back.
    int timeToRespawnEnemy = 0;
};

class BattleRoyaleGameModeParameters : public ArenaModeParameters {
public:
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
};

class EliminationGameModeParameters : public ArenaModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    /// Seconds between kicks.
    float kickTime = 0;
    /// Stands before the name of the last place: a term, or plain text.
    std::string nextKickText = "Next kick: ";
};

class SoloGameModeParameters : public TimedModeParameters {
public:
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
};

class UnlimitedGameModeParameters : public BaseGameModeParameters {
public:
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;
};

class BossGameModeParameters : public TimedModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    int timeToRespawnFood = 0;
    float bossSpeed = 0;
};

class PvPUnlimitedModeParameters : public BaseGameModeParameters {
public:
    void Describe(engine::Fields& fields) override;
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    float bossSpeed = 0;
    engine::Template<MapProgressBar> progressBarPrefab;
};

}  // namespace nebrix
