#pragma once

#include "engine/scene/component.h"

namespace nebrix {

class ScoresObjectsContainer;

/// Compares the match with the bests of its location and mode, stores new records and marks each row.
/// Each time it is shown, the mode's handler calls the one operation that fits.
class ShowBestScoreText final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ClassicShowScores();
    void DeathMatchShowScores();
    void BattleRoyalShowScores();
    void EliminationShowScores();
    void TimeZintsShowScores();
    void UnlimitedShowScores();

private:
    void OnEnable() override;
    void CheckPoints();
    void CheckKills();

    engine::Ref<ScoresObjectsContainer> _kills;
    engine::Ref<ScoresObjectsContainer> _time;
    engine::Ref<ScoresObjectsContainer> _place;
    engine::Ref<ScoresObjectsContainer> _points;
    engine::Ref<ScoresObjectsContainer> _percent;
};

}  // namespace nebrix
