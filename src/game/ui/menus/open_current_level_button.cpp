/*
 * Connects a menu button to the pre-level popup. Init must come before the first press, because
 * DoOpenPregame works through the reference stored there.
 */
#include "game/ui/menus/open_current_level_button.h"

#include "engine/ui/canvas_group.h"
#include "game/progression/pre_level/next_level_info_menu.h"

namespace nebrix {

ENGINE_COMPONENT(OpenCurrentLevelButton);

void OpenCurrentLevelButton::Describe(engine::Fields& fields) {
    fields.Operation("DoOpenPregame", this, &OpenCurrentLevelButton::DoOpenPregame);
}

void OpenCurrentLevelButton::Init(NextLevelInfoMenu& pregame) {
    _pregame = pregame;
}

void OpenCurrentLevelButton::SetAvailable(bool isAvailable) {
    // The node must carry a CanvasGroup. Look and press handling are separate settings of it, so
    // both change together.
    auto& group = node().Require<engine::CanvasGroup>();
    group.SetGreyed(!isAvailable);
    group.SetInteractable(isAvailable);
}

void OpenCurrentLevelButton::DoOpenPregame() {
    _pregame->OpenWithCurrentLevel();
}

}  // namespace nebrix
