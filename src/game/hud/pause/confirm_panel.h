#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/services/soft_link.h"

namespace engine {
class Button;
}

namespace nebrix {

/// Asks before something that costs energy.
class ConfirmPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize();
    void Show(std::function<void()> onConfirmedAction);
    /// The panel stays open.
    void ConfirmAction();
    void Hide();

private:
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Button> _closeButton;
    std::function<void()> _onConfirmedAction;
};

/// Makes the panel when it is first needed.
class ConfirmPanelContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("confirmPanelLink", _confirmPanelLink); }

    ConfirmPanel& GetConfirmPanel() { return _confirmPanelLink.GetInstance(&ConfirmPanel::Initialize); }

private:
    SoftLink<ConfirmPanel> _confirmPanelLink;
};

}  // namespace nebrix
