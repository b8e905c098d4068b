/*
 * Fills a fixed set of rows from a sorted board and keeps the last row for a player who ranks
 * below the others. Show rewrites or clears every row on each call and remembers which one is the
 * player's, so that SetPlayerColor can recolour it later. Rows are reused between calls, so
 * nothing may be left over from the previous holder.
 */
#include "game/hud/scores/leaderboard_scores.h"

#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"

namespace nebrix {

ENGINE_COMPONENT(LeaderboardScoreLine);
ENGINE_COMPONENT(LeaderboardScores);

void LeaderboardScoreLine::Describe(engine::Fields& fields) {
    fields.Required("number", number);
    fields.Required("nick", nick);
    fields.Required("score", score);
    fields.Required("highlight", _highlight);
}

void LeaderboardScoreLine::Show(int place, std::string_view name, int value, bool isPlayer) {
    const AdditionalSettingsContainer& settings = ApplicationController::settingsContainer();
    const engine::Color playerColor = place == 1 ? settings.onFirstPlacePlayerColor : settings.onOtherPlacesPlayerColor;
    // Other rows are set back to the default colour, because the same line may have shown the
    // player last time.
    for (const auto& label : {number, nick, score}) label->SetColor(isPlayer ? playerColor : engine::Color());

    number->SetText(engine::Format("{0}.", place));
    nick->SetPlainText(name);
    score->SetText(engine::ToText(value));
    _highlight->SetActive(isPlayer);
    node().SetActive(true);
}

void LeaderboardScoreLine::Clear() {
    for (const auto& label : {number, nick, score}) label->SetText("");
    node().SetActive(false);
}

void LeaderboardScores::Describe(engine::Fields& fields) {
    fields.Required("scoreLines", _scoreLines);
}

void LeaderboardScores::Show(const Board& board) {
    const int topCount = scoresCount() - 1;
    const engine::Ref<IEatable> player = LocalInformation::player;
    // Forgotten first, so that SetPlayerColor cannot colour a row that now belongs to someone else
    // if the player is not on this board.
    _playerLine = nullptr;

    int filled = 0;
    int place = 0;
    for (const auto& [hole, value] : board) {
        const bool isPlayer = hole == player;
        // The order of the tests matters: an empty hole is skipped before place is raised, so it
        // uses up no rank. With six rows and the player ninth, places 1 to 5 fill the first rows,
        // 6 to 8 are counted but skipped, and the player takes the sixth row, numbered 9.
        if (!hole || (++place > topCount && !isPlayer)) continue;
        LeaderboardScoreLine& line = GetLine(filled++);
        line.Show(place, hole->getSceneObject().name(), value, isPlayer);
        if (isPlayer) _playerLine = line;
    }
    while (filled < scoresCount()) GetLine(filled++).Clear();
}

void LeaderboardScores::SetPlayerColor(engine::Color color) {
    // There is no such row before the first Show, or when the board did not include the player.
    if (!_playerLine) return;
    _playerLine->nick->SetColor(color);
    _playerLine->score->SetColor(color);
}

}  // namespace nebrix
