#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/core/controls/base_button_listener.h"
#include "game/test_tools/tool_models.h"

namespace nebrix {

/// Runs whatever the window assigns to it.
class TestToolsWindowCloseButton final : public BaseButtonListener {};

/// The tools, and the builder that makes their rows.
class ToolModelsCreator {
public:
    ToolModelsCreator(const UiPrefabsBase& base, engine::Node& content);

    /// One row for each tool, in order.
    void CreateViews();
    /// The rows that show a value.
    void UpdateTools();
    int toolsCount() const { return static_cast<int>(_toolModels.size()); }

private:
    engine::Ref<engine::Node> _contentTransform;
    std::vector<std::unique_ptr<IToolModel>> _toolModels;
    ToolViewsBuilder _toolViewsBuilder;
};

/// The developer panel: a scrolling column of tools, made once and then shown and hidden.
class TestToolsWindow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows it, and refreshes what the rows show.
    void Show();
    void Hide();

private:
    void OnCreate() override;

    engine::Ref<engine::Node> _contentTransform;
    engine::Ref<TestToolsWindowCloseButton> _closeButton;
    std::optional<ToolModelsCreator> _toolModelsCreator;
};

}  // namespace nebrix
