/*
 * Declares the solo modes built on one clearing base, which fixes the sequence of a match and asks
 * the derived class for its clock. One mode counts down a configured round time, the other has no
 * limit and so needs no timed parameters.
 */
#pragma once

#include "game/match/modes/standard_mode_handler.h"

namespace nebrix {

class TimedModeParameters;

/// The player alone on a location where nothing comes back. The match ends when it is practically empty.
class ClearingHandler : public StandardModeHandler {
public:
    int playersCount() const override { return 1; }
    int playersCountWithoutClones() const override { return 1; }

    void InitMainObjects(GameManager& manager) override;
    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void OnEatFoodMath(ObjScore& food) override;

protected:
    using StandardModeHandler::StandardModeHandler;

    // Called once from InitMainObjects, after the clock is created. An override has to set the
    // clock running, since the base does not.
    virtual void StartClock() = 0;
};

class SoloGameModeHandler : public ClearingHandler {
public:
    explicit SoloGameModeHandler(const TimedModeParameters& parameters);

    GameModeTypes type() const override { return GameModeTypes::Solo; }

    void OnTimerEnd(GameManager& manager) override { ConcludeOrOfferTime(manager); }
    int GetAdditionalZintsCount() const override;
    EventData GetOnStopGameAnalyticsData() const override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    void StartClock() override;

private:
    // Held by reference, so the parameters must outlive the handler.
    const TimedModeParameters& _parameters;
};

/// Without a time limit: the clock counts up.
class UnlimitedGameModeHandler : public ClearingHandler {
public:
    // Takes the base parameters because this mode reads no round time.
    explicit UnlimitedGameModeHandler(const BaseGameModeParameters& parameters) : ClearingHandler(parameters) {}

    GameModeTypes type() const override { return GameModeTypes::Unlimited; }

    void OnPlayerScoreAddReaction(PlayerControl& player) override;
    void OnShowScoreText(ShowScoreText& panel) override;
    void OnShowBestScore(ShowBestScoreText& panel) override;

protected:
    void StartClock() override;
};

}  // namespace nebrix
