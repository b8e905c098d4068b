/*
 * Links the back key and a form's buttons to quitting the application. While enabled, the opener
 * holds the handler for a back press on an empty window stack, and that handler activates the
 * form. The closer deactivates its form, and the third component asks the host to quit. Opener and
 * closer do not know each other: they work on one form only if the data gives both the same node.
 */
#include "engine/host/application.h"
#include "engine/scene/component.h"
#include "game/core/state/application_controller.h"
#include "game/core/windows/back_button_controller.h"

namespace nebrix {
namespace {

/// Makes the back key ask whether to quit, when there is no window for it to close.
class OpenApplicationQuitForm final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("form", _form);
        fields.Operation("DoOpenApplicationQuitForm", this, &OpenApplicationQuitForm::DoOpenApplicationQuitForm);
    }

private:
    // The handler captures `this`, so it must not outlive the enabled state; OnDisable has to stay
    // its counterpart.
    void OnEnable() override {
        ApplicationController::backButton().SetOnPressOnEmptyStack([this] { DoOpenApplicationQuitForm(); });
    }
    void OnDisable() override { ApplicationController::backButton().ClearOnPressOnEmptyStack(); }

    void DoOpenApplicationQuitForm() { _form->SetActive(true); }

    engine::Ref<engine::Node> _form;
};

class CloseApplicationQuitForm final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("form", _form);
        fields.Operation("DoCloseApplicationQuitForm", this, &CloseApplicationQuitForm::DoCloseApplicationQuitForm);
    }

private:
    void DoCloseApplicationQuitForm() { _form->SetActive(false); }

    engine::Ref<engine::Node> _form;
};

class ApplicationClose final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("DoCloseApplication", this, &ApplicationClose::DoCloseApplication);
    }

private:
    void DoCloseApplication() { engine::Application::RequestQuit(); }
};

ENGINE_COMPONENT(OpenApplicationQuitForm);
ENGINE_COMPONENT(CloseApplicationQuitForm);
ENGINE_COMPONENT(ApplicationClose);

}  // namespace
}  // namespace nebrix
