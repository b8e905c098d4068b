/*
 * Wraps the engine's controls as the panel's widgets, builds rows from them and reads integers out
 * of text fields. The prefabs come from one catalogue, which is checked before it is loaded. For
 * each row, the builder first makes a new instance; every later call in the chain adds to that
 * instance, and Build hands it out. The widgets pass text, sizes and callbacks on to the controls
 * that their fields name.
 */
#include "game/test_tools/tool_views.h"

#include <charconv>

#include "engine/data/asset.h"
#include "engine/data/data_files.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace nebrix {
namespace {

constexpr int kOpenedListItems = 3;

// Strips spaces only, so a tab stays and later makes the number invalid. For " 12 " the first kept
// position is 1 and the last is 2, which gives a length of 2.
std::string_view TrimSpaces(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    // Text of spaces alone has no first position, and substr would throw if it were given npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ENGINE_COMPONENT(ToolButton);
ENGINE_COMPONENT(ToolToggle);
ENGINE_COMPONENT(ToolDropdown);
ENGINE_COMPONENT(ToolInputField);
ENGINE_COMPONENT(ToolText);
ENGINE_COMPONENT(ToolView);
ENGINE_RECORD(UiPrefabsBase);

void ToolButton::Describe(engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("text", _text);
}

void ToolButton::SetContent(std::string_view text) {
    _text->SetPlainText(text);
}

void ToolButton::SetOnClick(std::function<void()> action) {
    _button->onClick.Connect(this, std::move(action));
}

void ToolButton::SetSize(float width, float height) {
    rect().SetSize({width, height});
}

void ToolToggle::Describe(engine::Fields& fields) {
    fields.Required("toggle", _toggle);
}

void ToolToggle::SetToggleState(bool isOn) {
    _toggle->SetOnSilently(isOn);
}

void ToolToggle::SetOnClick(std::function<void(bool)> action) {
    _toggle->onChanged.Connect(this, std::move(action));
}

void ToolToggle::SetSize(float size) {
    rect().SetSize({size, size});
}

void ToolDropdown::Describe(engine::Fields& fields) {
    fields.Required("dropdown", _dropdown);
}

void ToolDropdown::SetValues(std::vector<std::string> texts) {
    _dropdown->SetOptions(std::move(texts));
}

void ToolDropdown::SetOnValueChanged(std::function<void(int)> action) {
    _dropdown->onChanged.Connect(this, std::move(action));
}

void ToolDropdown::SetSize(float width, float height) {
    rect().SetSize({width, height});
    // The opened list is sized by the closed control: a height of 60 gives a list 180 high.
    _dropdown->SetListSize(kOpenedListItems * height, height);
}

void ToolInputField::Describe(engine::Fields& fields) {
    fields.Required("field", _field);
    fields.Required("hint", _hint);
}

void ToolInputField::SetOnValueChanged(std::function<void(const std::string&)> action) {
    _field->onChanged.Connect(this, std::move(action));
}

void ToolInputField::SetInputContent(std::string_view text) {
    _field->SetText(text);
}

void ToolInputField::SetHintContent(std::string_view text) {
    _hint->SetPlainText(text);
}

void ToolInputField::SetSize(float width, float height) {
    rect().SetSize({width, height});
}

// The raw text, with any spaces around it; ParseInt trims them.
const std::string& ToolInputField::GetInput() const {
    return _field->text();
}

void ToolText::Describe(engine::Fields& fields) {
    fields.Required("text", _text);
}

void ToolText::SetContent(std::string_view text) {
    _text->SetPlainText(text);
}

void ToolText::SetSize(float width, float height) {
    rect().SetSize({width, height});
}

void ToolView::Describe(engine::Fields& fields) {
    fields.Required("contentTransform", contentTransform);
    fields.Required("nameText", nameText);
}

UiPrefabsBase& UiPrefabsBase::LoadFromResources() {
    // Checked first, so that a missing catalogue ends in an exception that names its path. It
    // passes through the window's OnCreate, which does not catch it.
    if (std::string problem = Validate(); !problem.empty()) throw std::runtime_error(problem);
    return engine::LoadAsset<UiPrefabsBase>(kPath);
}

// An empty result means that the file exists. It does not load the catalogue, so broken contents
// are not noticed here.
std::string UiPrefabsBase::Validate() {
    if (engine::DataFiles::Exists(fmt::format("catalogues/{}", kPath))) return {};
    return fmt::format("{}: Not found in Resources!", kPath);
}

void UiPrefabsBase::Describe(engine::Fields& fields) {
    fields.Required("toolView", toolView);
    fields.Required("button", button);
    fields.Required("toggle", toggle);
    fields.Required("dropdown", dropdown);
    fields.Required("inputField", inputField);
    fields.Required("text", text);
}

bool ToolInputFieldExtension::TryGetInt(const ToolInputField& field, int& value) {
    const std::optional<int> parsed = ParseInt(field.GetInput());
    // Written only on success, so after a failure the caller's variable keeps its earlier value.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// Accepts a whole decimal integer that fits an int, with spaces around it and one sign. " +12 "
// gives 12 and "-3" gives -3. "+-5" keeps its plus, which from_chars refuses, and "++5" still has
// one plus left after the first is removed. Empty text, "1.5" and numbers too large for an int
// give null.
std::optional<int> ToolInputFieldExtension::ParseInt(std::string_view text) {
    text = TrimSpaces(text);
    // from_chars takes a minus but no plus.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and reports success for what came
    // before, so "12a" yields 12. Comparing the end with the end of the text turns that into a
    // failure.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Has to come first for every row, because all the other calls reach through the instance set
// here.
ToolViewsBuilder& ToolViewsBuilder::CreateNewInstance(engine::Node& content) {
    _instance = _base.toolView.Instantiate(content);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::SetToolName(std::string_view name) {
    // The node takes the name too, so that a row can be found by it.
    Build().node().SetName(std::string(name));
    Build().nameText->SetPlainText(name);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::AddText(engine::Ref<ToolText>& text, std::string_view content, float width,
                                            float height) {
    text = _base.text.Instantiate(this->content());
    text->SetContent(content);
    text->SetSize(width, height);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::AddButton(engine::Ref<ToolButton>& button, std::string_view caption,
                                              std::function<void()> onClick, float width, float height) {
    button = _base.button.Instantiate(content());
    // Named after its caption, so that a button can be found within its row.
    button->node().SetName(std::string(caption));
    button->SetContent(caption);
    button->SetOnClick(std::move(onClick));
    button->SetSize(width, height);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::AddToggle(engine::Ref<ToolToggle>& toggle, std::function<void(bool)> onChange,
                                              bool isOn, float size) {
    toggle = _base.toggle.Instantiate(content());
    // The state is set before the action is connected, so that showing the current value cannot
    // run the tool's action.
    toggle->SetToggleState(isOn);
    toggle->SetOnClick(std::move(onChange));
    toggle->SetSize(size);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::AddDropdown(engine::Ref<ToolDropdown>& dropdown, std::vector<std::string> options,
                                                std::function<void(int)> onChoice, float width, float height) {
    dropdown = _base.dropdown.Instantiate(content());
    // The options too go in before the callback is connected, so filling the list cannot count as
    // a choice.
    dropdown->SetValues(std::move(options));
    dropdown->SetOnValueChanged(std::move(onChoice));
    dropdown->SetSize(width, height);
    return *this;
}

ToolViewsBuilder& ToolViewsBuilder::AddInputField(engine::Ref<ToolInputField>& field, std::string_view hint,
                                                  std::function<void(const std::string&)> onChange, float width,
                                                  float height) {
    field = _base.inputField.Instantiate(content());
    field->SetHintContent(hint);
    field->SetOnValueChanged(std::move(onChange));
    field->SetSize(width, height);
    return *this;
}

// Makes nothing: it returns the current row, the same one on every call until the next instance.
// That is why the other methods can use it in the middle of a chain.
ToolView& ToolViewsBuilder::Build() const {
    return *_instance;
}

// Widgets go under the row's content node, not directly under the row itself.
engine::Node& ToolViewsBuilder::content() const {
    return *Build().contentTransform;
}

}  // namespace nebrix
