/*
 * Applies a mode through the current game controller, then hands itself to that mode's handler,
 * which gets the two setters to fill the labels.
 */
#include "game/hud/task_panel/match_status_display.h"

#include "engine/ui/label.h"
#include "game/core/containers/game_controller.h"
#include "game/core/state/application_controller.h"
#include "game/hud/task_panel/pre_aftergame_ui_connector.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/progression/store/map_data.h"

namespace nebrix {

ENGINE_COMPONENT(MatchStatusDisplay);

void MatchStatusDisplay::Describe(engine::Fields& fields) {
    fields.Required("modeName", _modeName);
    fields.Required("modeDescription", _modeDescription);
    fields.Optional("gameMode", _gameMode);
}

void MatchStatusDisplay::UpdateMatchStatus() {
    const auto* panel = node().Get<PreAftergameUIConnector>();
    // A panel on the same node decides by its selected level, and the field counts only without
    // one. The mode goes first, since CurrentMode() must already be the new handler when it is
    // asked for the texts.
    ApplicationController::gameController->ApplyStoryMode(panel ? panel->level().gameModes : _gameMode);
    CurrentMode()->UpdateMatchStatus(*this);
}

void MatchStatusDisplay::SetModeNameTerm(std::string_view term) {
    _modeName->SetTerm(term);
}

void MatchStatusDisplay::SetModeDescriptionTerm(std::string_view term) {
    _modeDescription->SetTerm(term);
}

}  // namespace nebrix
