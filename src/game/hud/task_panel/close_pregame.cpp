#include "game/hud/task_panel/close_pregame.h"

#include "engine/scene/world.h"
#include "game/progression/map/show_level_buttons.h"

namespace nebrix {

ENGINE_COMPONENT(ClosePregame);

void ClosePregame::Describe(engine::Fields& fields) {
    fields.Required("pregameForm", _pregameForm);
    fields.Operation("DoClosePregame", this, &ClosePregame::DoClosePregame);
}

void ClosePregame::Intiialize(engine::Ref<engine::Node> shop, engine::Ref<engine::Node> buttonsFolder) {
    _shop = shop;
    _buttonsFolder = buttonsFolder;
}

void ClosePregame::DoClosePregame() {
    if (_shop && _buttonsFolder) _shop->SetParent(*_buttonsFolder);
    _pregameForm->SetActive(false);
    for (auto* buttons : engine::World::FindAll<ShowLevelButtons>()) buttons->ShowLevelsMainMenu();
}

}  // namespace nebrix
