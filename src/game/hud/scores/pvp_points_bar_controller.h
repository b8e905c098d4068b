#pragma once

#include "engine/scene/component.h"
#include "game/core/state/local_information.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

/// The two-sided bar of a duel, which leans to the leader.
class PvpPointsBarController final : public engine::Component {
public:
    /// The part of the bar that is the player's: a half at equal scores, and never quite all or nothing.
    static float PlayerShare(int playerScore, int enemyScore);

    void Describe(engine::Fields& fields) override;

    /// Does nothing while the bar is inactive.
    void SetScores(const LocalInformation::HoleTable<int>& localScores);
    /// Crowns the player for 1, the opponent for -1, nobody for 0.
    void SetWinner(int side);
    void Activate();
    void Inactivate();
    bool IsActive() const { return _isActive; }

private:
    void ShowNames();

    engine::Ref<engine::Image> _playerFill;
    engine::Ref<engine::Image> _enemyFill;
    engine::Ref<engine::Label> _playerNameText;
    engine::Ref<engine::Label> _playerLevelText;
    engine::Ref<engine::Label> _enemyNameText;
    engine::Ref<engine::Label> _enemyLevelText;
    engine::Ref<engine::Image> _winnerCrown;
    bool _isActive = true;
    GameModeTypes _mode = GameModeTypes::PvP;
};

}  // namespace nebrix
