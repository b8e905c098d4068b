/*
 * Turns each general kind of tool into a row of widgets and leads clicks back to the tool. Most
 * callbacks capture `this`, so a tool must live as long as its row can be clicked.
 */
#include "game/test_tools/tool_models.h"

namespace nebrix {

ToolView& ButtonsTool::CreateView(ToolViewsBuilder& builder) {
    builder.SetToolName(_name);
    for (const Action& action : _actions) {
        engine::Ref<ToolButton> button;
        builder.AddButton(button, action.caption, action.act);
    }
    return builder.Build();
}

ToolView& NumberTool::CreateView(ToolViewsBuilder& builder) {
    builder.SetToolName(_name);
    AddLeadingWidgets(builder);
    engine::Ref<ToolButton> button;
    builder.AddInputField(_input, _hint, [](const std::string&) {}).AddButton(button, _caption, [this] { OnClick(); });
    return builder.Build();
}

void NumberTool::OnClick() {
    int number = 0;
    // Text that is no integer never reaches Use and stays in the field.
    if (!ToolInputFieldExtension::TryGetInt(*_input, number)) return;
    Use(number);
    if (_afterUse == AfterUse::Clear) _input->ClearInput();
}

void ListNumberTool::AddLeadingWidgets(ToolViewsBuilder& builder) {
    // Until the first choice the index is 0, the first entry.
    builder.AddDropdown(_list, _options, [this](int index) { _chosen = index; });
}

ToolView& ListButtonsTool::CreateView(ToolViewsBuilder& builder) {
    builder.SetToolName(_name).AddDropdown(_list, _options, [this](int index) { _chosen = index; });
    for (const Action& action : _actions) {
        engine::Ref<ToolButton> button;
        builder.AddButton(button, action.caption, [this, act = action.act] {
            // Reads the index at the click, not when the button is made.
            act(_chosen);
            AfterClick();
        });
    }
    return builder.Build();
}

void ListButtonsTool::ForEachChosen(int index, int count, void (*act)(int)) {
    // With a count of 5, index 2 acts on entry 2 alone, while 5 or 6 acts on 0 to 4.
    if (index < count) return act(index);
    for (int each = 0; each < count; ++each) act(each);
}

ToolView& ToggleTool::CreateView(ToolViewsBuilder& builder) {
    builder.SetToolName(_name).AddToggle(_toggle, _write, _read());
    return builder.Build();
}

}  // namespace nebrix
