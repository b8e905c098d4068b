/*
 * Gives the mode's handler the tools to lay out the free-play results. Enabling the form sets the
 * back button's status and then passes the form to the handler, which can switch rows on or off,
 * order them and pick one of two heights.
 */
#include "game/hud/results/show_score_text.h"

#include "engine/ui/rect_transform.h"
#include "game/core/state/application_controller.h"
#include "game/hud/hud_support.h"
#include "game/match/modes/base_game_mode_handler.h"

namespace nebrix {

ENGINE_COMPONENT(ShowScoreText);

void ShowScoreText::Describe(engine::Fields& fields) {
    fields.Required("kills", kills);
    fields.Required("points", points);
    fields.Required("time", time);
    fields.Required("percent", percent);
    fields.Required("percentTextGO", percentTextGO);
    fields.Required("place", place);
    fields.Required("deviderGO", deviderGO);
    fields.Required("bigArea", _bigArea);
    fields.Required("smallArea", _smallArea);
}

void ShowScoreText::OnEnable() {
    ApplicationController::backButtonStatus = SystemButtonStatus::Win;
    CurrentMode()->OnShowScoreText(*this);
}

void ShowScoreText::SetBigArea() {
    rect().SetSize(engine::Axis::Vertical, _bigArea);
}

void ShowScoreText::SetSmallArea() {
    rect().SetSize(engine::Axis::Vertical, _smallArea);
}

void ShowScoreText::SetObjectState(bool activeState, Rows objects) {
    // Each row is used without a check, so the list may hold only references that are set.
    for (const auto& row : objects) row->SetActive(activeState);
}

void ShowScoreText::SetOrderSiblingIndex(Rows objects) {
    // Indices are given out from 0 in list order, so {points, place} puts points first and place
    // second. Working upwards matters: placing a later row does not disturb those already placed
    // before it.
    for (int index = 0; const auto& row : objects) row->SetSiblingIndex(index++);
}

}  // namespace nebrix
