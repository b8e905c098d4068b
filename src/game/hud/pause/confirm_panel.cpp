/*
 * Keeps one action between Show and Hide and runs it when the player confirms. ConfirmPanelContext
 * passes Initialize to its link, and that call connects the two buttons.
 */
#include "game/hud/pause/confirm_panel.h"

#include "engine/ui/controls/button.h"

namespace nebrix {

ENGINE_COMPONENT(ConfirmPanel);
ENGINE_COMPONENT(ConfirmPanelContext);

void ConfirmPanel::Describe(engine::Fields& fields) {
    fields.Required("confirmButton", _confirmButton);
    fields.Required("closeButton", _closeButton);
    fields.Operation("Hide", this, &ConfirmPanel::Hide);
}

void ConfirmPanel::Initialize() {
    _confirmButton->onClick.Connect(this, &ConfirmPanel::ConfirmAction);
    _closeButton->onClick.Connect(this, &ConfirmPanel::Hide);
}

void ConfirmPanel::Show(std::function<void()> onConfirmedAction) {
    // A new request replaces the previous action, so the panel serves one caller at a time.
    _onConfirmedAction = std::move(onConfirmedAction);
    node().SetActive(true);
}

void ConfirmPanel::ConfirmAction() {
    // The action is kept until Hide, so another click runs it again; actions given to Show must
    // tolerate that, as ExitCurrentLevel does with its loading check.
    if (_onConfirmedAction) _onConfirmedAction();
}

void ConfirmPanel::Hide() {
    _onConfirmedAction = nullptr;
    node().SetActive(false);
}

}  // namespace nebrix
