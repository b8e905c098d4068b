/*
 * Works out whether a control can be used, and greys it when its own flag is off.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(Fields& fields) {
    fields.Optional("interactable", _interactable);
    fields.Optional("greyWhenOff", _greyWhenOff);
    fields.Operation("SetInteractable", this, &Control::SetInteractable);
}

// A group on the control's own node counts too; a disabled group is passed over.
bool Control::IsUsable() const {
    for (const Node* at = &node(); at; at = at->parent()) {
        const CanvasGroup* group = at->Get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable()) return false;
    }
    return _interactable && IsLive();
}

void Control::Affect(Inherited& inherited) const {
    inherited.greyed |= _greyWhenOff && !_interactable;
}

}  // namespace engine
