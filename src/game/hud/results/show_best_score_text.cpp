/*
 * Checks the figures of a match against the bests of its location and mode, and turns each verdict
 * into a mark on the matching row. Enabling the component passes it to the current mode's handler,
 * which calls back one of the public ShowScores methods. That method decides which figures are
 * checked; rows it leaves out keep the state they had. The figures come from shared match state in
 * LocalInformation and TaskConditions, so that state must still hold the finished match.
 */
#include "game/hud/results/show_best_score_text.h"

#include "engine/ui/label.h"
#include "game/core/state/local_information.h"
#include "game/hud/hud_support.h"
#include "game/hud/results/best_results.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {
namespace {

using HoleTable = LocalInformation::HoleTable<int>;

// The added 1 turns a place counted from 0 into one counted from 1, so a player at the top of the
// table is checked as place 1.
BestResults::Verdict CheckRank(const HoleTable& table) {
    return BestResults::OfCurrentMatch().CheckPlace(GameControllerInstance::GetPlayerPlace(table) + 1, 15);
}

// The number of entries itself is the place: a table of three gives place 3. The player's position
// inside the table plays no part.
BestResults::Verdict CheckPlayersLeft(const HoleTable& table) {
    return BestResults::OfCurrentMatch().CheckPlace(static_cast<int>(table.size()), 30);
}

}  // namespace

/// A row's mark: a new record, or the best so far.
class ScoresObjectsContainer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("bestGO", _bestGO);
        fields.Required("newGO", _newGO);
    }

    void Show(const BestResults::Verdict& verdict) {
        _newGO->SetActive(verdict.isNewRecord);
        _bestGO->SetActive(!verdict.isNewRecord);
        // The label is found by position, so it must stay on the first child of bestGO. The best
        // is written even when that node has just been hidden.
        _bestGO->child(0).Require<engine::Label>().SetParameter("$", verdict.best);
    }

private:
    engine::Ref<engine::Node> _bestGO;
    engine::Ref<engine::Node> _newGO;
};

ENGINE_COMPONENT(ScoresObjectsContainer);
ENGINE_COMPONENT(ShowBestScoreText);

void ShowBestScoreText::Describe(engine::Fields& fields) {
    fields.Required("kills", _kills);
    fields.Required("time", _time);
    fields.Required("place", _place);
    fields.Required("points", _points);
    fields.Required("percent", _percent);
}

void ShowBestScoreText::OnEnable() {
    CurrentMode()->OnShowBestScore(*this);
}

void ShowBestScoreText::CheckPoints() {
    _points->Show(BestResults::OfCurrentMatch().CheckPoints(TaskConditions::Points()));
}

void ShowBestScoreText::CheckKills() {
    _kills->Show(BestResults::OfCurrentMatch().CheckKills(TaskConditions::Kills()));
}

void ShowBestScoreText::ClassicShowScores() {
    CheckPoints();
    _place->Show(CheckRank(LocalInformation::scores));
}

// Place is ranked by kills here, while the classic variant ranks by scores.
void ShowBestScoreText::DeathMatchShowScores() {
    CheckKills();
    CheckPoints();
    _place->Show(CheckRank(LocalInformation::enemiesKills));
}

void ShowBestScoreText::BattleRoyalShowScores() {
    CheckKills();
    CheckPoints();
    _place->Show(CheckPlayersLeft(LocalInformation::enemiesKills));
}

void ShowBestScoreText::EliminationShowScores() {
    CheckPoints();
    _place->Show(CheckPlayersLeft(LocalInformation::scores));
}

void ShowBestScoreText::TimeZintsShowScores() {
    CheckPoints();
    _percent->Show(BestResults::OfCurrentMatch().CheckPercent(LocalInformation::CalculatePercent()));
}

void ShowBestScoreText::UnlimitedShowScores() {
    CheckPoints();
    // The time is read back from the timer's displayed text, so that text must stay in a form
    // ParseClock understands. This variant needs a match that has an action timer.
    _time->Show(
        BestResults::OfCurrentMatch().CheckTime(BestResults::ParseClock(LocalInformation::actionTimer->text())));
}

}  // namespace nebrix
