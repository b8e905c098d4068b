/*
 * Draws the balance between the player and one opponent, with their names, levels and a crown for
 * the winner. SetScores takes the scores to compare from its argument, but finds the opponent
 * through the shared kills table in LocalInformation. PlayerShare turns the two scores into the
 * player's part of the bar, and the opponent's fill gets the rest. Activate and Inactivate switch
 * the node and decide whether SetScores has any effect.
 */
#include "game/hud/scores/pvp_points_bar_controller.h"

#include "engine/text/markup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/hud_support.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

/// Below this score a lead does not fill the bar.
constexpr int kLeastRange = 20;
constexpr float kCrownX = -288;

/// Null when the player is alone.
engine::Ref<IEatable> Opponent() {
    // The second entry is taken as the opponent, which relies on the player being the first.
    const auto& holes = LocalInformation::enemiesKills.entries();
    return holes.size() > 1 ? holes[1].first : nullptr;
}

// A hole with no entry in the table counts as 0.
int ValueOf(const LocalInformation::HoleTable<int>& table, const engine::Ref<IEatable>& hole) {
    const int* value = table.Find(hole);
    return value ? *value : 0;
}

}  // namespace

ENGINE_COMPONENT(PvpPointsBarController);

void PvpPointsBarController::Describe(engine::Fields& fields) {
    fields.Required("playerFill", _playerFill);
    fields.Required("enemyFill", _enemyFill);
    fields.Required("playerNameText", _playerNameText);
    fields.Required("playerLevelText", _playerLevelText);
    fields.Required("enemyNameText", _enemyNameText);
    fields.Required("enemyLevelText", _enemyLevelText);
    fields.Required("winnerCrown", _winnerCrown);
}

float PvpPointsBarController::PlayerShare(int playerScore, int enemyScore) {
    // The lead is measured against the higher score, but against at least 20, so early points do
    // not swing the bar too far. A score of 5 to 0 gives 5 / 20 * 0.495 + 0.5, about 0.62; 100 to
    // 50 gives about 0.75. The factor 0.495 keeps the result between 0.005 and 0.995.
    const int range = std::max({playerScore, enemyScore, kLeastRange});
    // The clamp matters when a score is negative: 10 against -30 is a lead of 40, cut to the range
    // of 20.
    const int lead = std::clamp(playerScore - enemyScore, -range, range);
    return static_cast<float>(lead) / static_cast<float>(range) * 0.495f + 0.5f;
}

void PvpPointsBarController::SetScores(const LocalInformation::HoleTable<int>& localScores) {
    if (!_isActive) return;
    using enum GameModeTypes;
    if (_mode == BattleRoyale || _mode == PvP || _mode == PvPUnlimited) ShowNames();

    // With nobody to compare, both sides are emptied. If the scores have two entries but no
    // opponent is found, the fills stay as they were.
    if (localScores.size() < 2) {
        _playerFill->SetFillAmount(0);
        _enemyFill->SetFillAmount(0);
    } else if (const engine::Ref<IEatable> opponent = Opponent(); opponent.IsSet()) {
        const float share = PlayerShare(ValueOf(localScores, LocalInformation::player), ValueOf(localScores, opponent));
        _playerFill->SetFillAmount(share);
        _enemyFill->SetFillAmount(1 - share);
    }
}

void PvpPointsBarController::ShowNames() {
    // The name goes into a label's text as a parameter, so its markup characters are escaped
    // first. The opponent's name is the whole text of its label and is set as plain text instead.
    _playerNameText->SetParameter("$", engine::EscapeMarkup(LocalInformation::player->node().name()));
    _playerLevelText->SetParameter("$", LocalInformation::playerLevel + 1);
    if (const engine::Ref<IEatable> opponent = Opponent()) {
        _enemyNameText->SetPlainText(opponent->getSceneObject().name());
        // An opponent with no recorded level is shown as level 1.
        _enemyLevelText->SetParameter("$", ValueOf(LocalInformation::enemiesLevels, opponent) + 1);
    }
}

void PvpPointsBarController::SetWinner(int side) {
    _winnerCrown->node().SetActive(side != 0);
    engine::RectTransform& crown = _winnerCrown->rect();
    // The offset is negative, so side 1 puts the crown at -288, on the player's side, and side -1
    // at 288.
    crown.SetAnchoredPosition({static_cast<float>(side) * kCrownX, crown.anchoredPosition().y});
}

void PvpPointsBarController::Activate() {
    // The flag starts as true, so this takes effect only after an Inactivate. The mode is read at
    // that moment and kept until the next such change.
    if (std::exchange(_isActive, true)) return;
    _mode = CurrentModeType();
    node().SetActive(true);
}

void PvpPointsBarController::Inactivate() {
    if (std::exchange(_isActive, false)) node().SetActive(false);
}

}  // namespace nebrix
