/*
 * Switches the pregame form off and then has every ShowLevelButtons found in the world show its
 * levels, both from the operation and from PreAftergameUIConnector::Close.
 */
#include "game/hud/task_panel/close_pregame.h"

#include "engine/scene/world.h"
#include "game/progression/map/show_level_buttons.h"

namespace nebrix {

ENGINE_COMPONENT(ClosePregame);

void ClosePregame::Describe(engine::Fields& fields) {
    fields.Required("pregameForm", _pregameForm);
    fields.Operation("DoClosePregame", this, &ClosePregame::DoClosePregame);
}

void ClosePregame::DoClosePregame() {
    _pregameForm->SetActive(false);
    for (auto* buttons : engine::World::FindAll<ShowLevelButtons>()) buttons->ShowLevelsMainMenu();
}

}  // namespace nebrix
