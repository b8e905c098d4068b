/*
 * Opens, closes and reports on the screens that the desktop services show. Closing only records
 * the answer and destroys the node; the callback is sent from OnDestroy.
 */
#include "platform/desktop/sheet.h"

#include "engine/host/input.h"

namespace platform::desktop {

ENGINE_COMPONENT_AS(Sheet, "ServiceSheet");

engine::Node& Sheet::OpenNode(std::string_view name, OnClosed onClosed) {
    engine::Node& node =
        engine::Template<>(fmt::format("screens/platform/{}", name)).Instantiate(engine::World::persistent());
    node.Require<Sheet>()._onClosed = std::move(onClosed);
    engine::World::HoldFor(node);
    return node;
}

void Sheet::Describe(engine::Fields& fields) {
    fields.Optional("closesOnBack", _closesOnBack);
    fields.Operation("Accept", this, &Sheet::Accept);
    fields.Operation("Dismiss", this, &Sheet::Dismiss);
}

void Sheet::Close(bool accepted) {
    // The first answer stands: a second Close before the node is gone changes nothing.
    if (node().IsDoomed()) return;
    _accepted = accepted;
    node().Destroy();
}

void Sheet::OnUpdate() {
    if (_closesOnBack && engine::Input::WasPressed(engine::Key::Escape)) Dismiss();
}

void Sheet::OnDestroy() {
    // A sheet destroyed without Close reports false, the initial value.
    if (_onClosed) engine::Runner::Later(std::bind(std::move(_onClosed), _accepted));
}

}  // namespace platform::desktop
