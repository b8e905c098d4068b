#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"

// Components that pass a press or a movement on to another node.
namespace nebrix {
namespace {

class SendToOtherButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("activeButton", _activeButton);
        fields.Operation("OnPress", this, &SendToOtherButton::OnPress);
    }

    void OnPress() { _activeButton->Click(); }

private:
    engine::Ref<engine::Button> _activeButton;
};
ENGINE_COMPONENT(SendToOtherButton);

/// Keeps another rectangle scrolled exactly as this one is.
class ScrollRetranslator final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("mainRect", _mainRect); }

private:
    void OnUpdate() override { _mainRect->SetAnchoredPosition(rect().anchoredPosition()); }

    engine::Ref<engine::RectTransform> _mainRect;
};
ENGINE_COMPONENT(ScrollRetranslator);

}  // namespace
}  // namespace nebrix
