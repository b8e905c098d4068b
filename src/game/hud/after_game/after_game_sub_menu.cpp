/*
 * Three panels for the after-game menu: the match's time, the completed percentage and the
 * leaderboard. They take their figures in Initialize and so keep the state of that moment, even if
 * the menu is shown later. The leaderboard also works in Show, where it hands its sorted scores
 * on.
 */
#include "game/hud/after_game/after_game_sub_menu.h"

#include "engine/host/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/local_information.h"
#include "game/hud/hud_support.h"
#include "game/hud/scores/leaderboard_scores.h"
#include "game/hud/timers/action_timer_ui.h"
#include "game/match/flow/game_controller_instance.h"
#include "game/match/modes/base_game_mode_handler.h"

namespace nebrix {

class AfterGameTimeClock final : public AfterGameSubMenu {
public:
    void Describe(engine::Fields& fields) override { fields.Required("text", _text); }
    // Copies the HUD timer's text as it stands, so the panel and the HUD agree on the format.
    void Initialize() override { _text->SetText(LocalInformation::actionTimer->text()); }

private:
    engine::Ref<engine::Label> _text;
};

class AfterGameLocationCompletePercentUI final : public AfterGameSubMenu {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("text", _text);
        fields.Required("slider", _slider);
    }

    void Initialize() override {
        const float percent = LocalInformation::CalculatePercent();
        _text->SetText(FormatPercent(percent));
        // The label takes a percentage and the image a fraction: 45 fills 0.45 of the slider.
        _slider->SetFillAmount(percent / 100);
    }

private:
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _slider;
};

class AfterGameLeaderBoard final : public AfterGameSubMenu {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("leaderBoard", _leaderBoard);
        fields.Required("coinsInLandscape", _coinsInLandscape);
    }

    void Initialize() override {
        // Death match is ranked by kills, and the other modes that use this panel by scores.
        const bool ranksByKills = CurrentModeType() == GameModeTypes::DeathMatch;
        _scores =
            GameControllerInstance::Sort(ranksByKills ? LocalInformation::enemiesKills : LocalInformation::scores);
        // The HUD's counter may be absent, and in portrait it stays where it is.
        if (engine::Screen::IsLandscape() && LocalInformation::additionalZints) {
            engine::RectTransform::Of(*LocalInformation::additionalZints).SetAnchoredPosition(_coinsInLandscape);
        }
    }

    // The node is activated first. The mode then receives the sorted scores before the leaderboard
    // displays them, so both work from the order fixed in Initialize.
    void Show() override {
        AfterGameSubMenu::Show();
        CurrentMode()->OnResortScores(_scores);
        _leaderBoard->Show(_scores);
    }

private:
    engine::Ref<LeaderboardScores> _leaderBoard;
    /// Where the HUD's coin counter goes to make room.
    engine::Vec2 _coinsInLandscape{0};
    SortedScores _scores;
};

ENGINE_COMPONENT(AfterGameTimeClock);
ENGINE_COMPONENT(AfterGameLocationCompletePercentUI);
ENGINE_COMPONENT(AfterGameLeaderBoard);

}  // namespace nebrix
