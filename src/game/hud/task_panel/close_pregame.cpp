#include "game/hud/task_panel/close_pregame.h"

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
    onClosed.Emit();
}

}  // namespace nebrix
