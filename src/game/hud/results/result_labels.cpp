// The small views of the results forms. Each fills itself when it is shown.

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/hud/hud_support.h"
#include "game/hud/results/best_results.h"
#include "game/hud/results/show_local_zints.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {
namespace {

std::string AfterLeader(const engine::FormatArgument& value) {
    return "....................." + value.ToText();
}

}  // namespace

// The text is written at the moment of enabling and not refreshed afterwards, so points gained
// while the label is visible appear only when it is enabled again. The other labels here that
// override OnEnable work the same way.
class ShowPoints final : public engine::Component {
    void OnEnable() override { WriteLabel(node(), AfterLeader(TaskConditions::Points())); }
};

class ShowKills final : public engine::Component {
    void OnEnable() override { WriteLabel(node(), AfterLeader(TaskConditions::Kills())); }
};

// The mode's handler supplies the place as finished text, so any wording that depends on the mode
// belongs there and not in this label.
class ShowPlace final : public engine::Component {
    void OnEnable() override { WriteLabel(node(), AfterLeader(CurrentMode()->GetPlaceText())); }
};

class ShowTime final : public engine::Component {
    void OnEnable() override {
        // A match may have no action timer; the label then keeps the text it already had.
        if (LocalInformation::actionTimer) WriteLabel(node(), AfterLeader(LocalInformation::actionTimer->text()));
    }
};

class ShowPercent final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("secondText", _secondText);
        fields.Required("fill", _fill);
        fields.Required("bestFill", _bestFill);
    }

private:
    void OnEnable() override {
        // One reading serves both labels and the fill, so the three agree. The value is on a scale
        // of 0 to 100, while a fill amount runs from 0 to 1, hence the division below.
        const float percent = LocalInformation::CalculatePercent();
        WriteLabel(node(), FormatPercent(percent));
        _secondText->SetText(AfterLeader(FormatPercent(percent)));
        _fill->SetFillAmount(percent / 100);
        _bestFill->SetFillAmount(BestResults::OfCurrentMatch().bestPercent() / 100);
    }

    engine::Ref<engine::Label> _secondText;
    engine::Ref<engine::Image> _fill;
    engine::Ref<engine::Image> _bestFill;
};

/// Marks the best on the percentage bar.
class SetPositionForBestPercent final : public engine::Component {
    static constexpr float kBarLeft = -160;
    static constexpr float kBarWidth = 510;

    void OnEnable() override {
        // Clamping keeps the mark on the bar if the stored best lies outside 0 to 100. A best of
        // 50 gives a share of 0.5 and x = -160 + 0.5 * 510 = 95; the ends are -160 and 350.
        const float share = engine::Clamp01(BestResults::OfCurrentMatch().bestPercent() / 100);
        rect().SetAnchoredPosition({kBarLeft + share * kBarWidth, rect().anchoredPosition().y});
    }
};

class ShowPvpWinLabel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("win", _win);
        fields.Required("lose", _lose);
        fields.Optional("tie", _tie);
    }

private:
    void OnEnable() override {
        using App = ApplicationController;
        // Without a tie node the form cannot show a tie, so isTie is ignored and the result falls
        // to isWin alone.
        const bool isTie = _tie && App::isTie;
        if (_tie) _tie->SetActive(isTie);
        // A tie outranks isWin. Together with the line below, this leaves exactly one of the nodes
        // active: tie, win or lose.
        _win->SetActive(!isTie && App::isWin);
        _lose->SetActive(!isTie && !App::isWin);
    }

    engine::Ref<engine::Node> _win;
    engine::Ref<engine::Node> _lose;
    /// Only for duels: a player who is alone always ties.
    engine::Ref<engine::Node> _tie;
};

ENGINE_COMPONENT(ShowPoints);
ENGINE_COMPONENT(ShowKills);
ENGINE_COMPONENT(ShowPlace);
ENGINE_COMPONENT(ShowTime);
ENGINE_COMPONENT(ShowPercent);
// This component is defined entirely in its header, so it is registered here with the other small
// views.
ENGINE_COMPONENT(ShowLocalZints);
ENGINE_COMPONENT(SetPositionForBestPercent);
ENGINE_COMPONENT(ShowPvpWinLabel);

}  // namespace nebrix
