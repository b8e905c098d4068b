/*
 * Makes the developer panel's rows once, when the window is created, and afterwards only switches
 * its node on and off. Showing the panel also asks the tools for fresh values. The rows' callbacks
 * point into the tool models that the window owns.
 */
#include "game/test_tools/test_tools_window.h"

namespace nebrix {

ENGINE_COMPONENT(TestToolsWindowCloseButton);
ENGINE_COMPONENT(TestToolsWindow);

ToolModelsCreator::ToolModelsCreator(const UiPrefabsBase& base, engine::Node& content)
    : _contentTransform(content), _toolModels(CreateToolModels()), _toolViewsBuilder(base) {}

void ToolModelsCreator::CreateViews() {
    for (const std::unique_ptr<IToolModel>& tool : _toolModels) {
        _toolViewsBuilder.CreateNewInstance(*_contentTransform);
        tool->CreateView(_toolViewsBuilder);
        _toolViewsBuilder.Clear();
    }
}

void ToolModelsCreator::UpdateTools() {
    for (const std::unique_ptr<IToolModel>& tool : _toolModels) {
        // Only tools that also implement the updatable interface are asked; the cast gives null
        // for the others.
        if (auto* updatable = dynamic_cast<IUpdatableToolModel*>(tool.get())) updatable->Update();
    }
}

void TestToolsWindow::Describe(engine::Fields& fields) {
    fields.Required("contentTransform", _contentTransform);
    fields.Required("closeButton", _closeButton);
    fields.Operation("Hide", this, &TestToolsWindow::Hide);
}

void TestToolsWindow::OnCreate() {
    // The rows need the loaded prefabs, so the creator comes before CreateViews.
    _toolModelsCreator.emplace(UiPrefabsBase::LoadFromResources(), *_contentTransform);
    _closeButton->SetOnClick([this] { Hide(); });
    _toolModelsCreator->CreateViews();
}

void TestToolsWindow::Show() {
    node().SetActive(true);
    _toolModelsCreator->UpdateTools();
}

void TestToolsWindow::Hide() {
    node().SetActive(false);
}

}  // namespace nebrix
