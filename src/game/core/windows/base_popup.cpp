/*
 * Registers the popup base and a component that opens such a popup on demand, with their methods
 * offered as named operations.
 */
#include "game/core/windows/base_popup.h"

#include "engine/scene/template.h"

namespace nebrix {

ENGINE_COMPONENT(BasePopup);

void BasePopup::Describe(engine::Fields& fields) {
    fields.Operation("Show", this, &BasePopup::Show);
    fields.Operation("Hide", this, &BasePopup::Hide);
}

namespace {

/// Creates its popup at the first press, and shows that one again later.
class OpenInfoPopup final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("popup", _popup);
        fields.Optional("popupParent", _popupParent);
        fields.Operation("Init", this, &OpenInfoPopup::Init);
        fields.Operation("Show", this, &OpenInfoPopup::Show);
    }

    void Init(engine::Ref<engine::Node> parent) { _popupParent = parent; }

    void Show() {
        if (_currentPopup.IsSet()) {
            _currentPopup->Show();
        } else {
            // The parent must be set by now, through the field or Init, as it is dereferenced
            // here. The new copy gets no Show call: it appears as its template has it, and an
            // overridden Show first runs at the second press.
            _currentPopup = _popup.Instantiate(*_popupParent);
        }
    }

private:
    engine::Template<BasePopup> _popup;
    engine::Ref<engine::Node> _popupParent;
    engine::Ref<BasePopup> _currentPopup;
};
ENGINE_COMPONENT(OpenInfoPopup);

}  // namespace
}  // namespace nebrix
