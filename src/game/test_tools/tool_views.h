#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class TextField;
class Toggle;
}  // namespace engine

namespace nebrix {

// The widgets of the developer panel's rows. Each sits on the root of its template and knows its parts.

class ToolButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetContent(std::string_view text);
    /// Runs on every click.
    void SetOnClick(std::function<void()> action);
    void SetSize(float width, float height);

private:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Label> _text;
};

class ToolToggle final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetToggleState(bool isOn);
    /// Runs on every change, with the new state.
    void SetOnClick(std::function<void(bool)> action);
    void SetSize(float size);

private:
    engine::Ref<engine::Toggle> _toggle;
};

class ToolDropdown final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Replaces every option, one for each text, in order.
    void SetValues(std::vector<std::string> texts);
    /// With the chosen index.
    void SetOnValueChanged(std::function<void(int)> action);
    /// The opened list is three items tall.
    void SetSize(float width, float height);

private:
    engine::Ref<engine::Dropdown> _dropdown;
};

class ToolInputField final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetOnValueChanged(std::function<void(const std::string&)> action);
    void SetInputContent(std::string_view text);
    /// What shows while the field is empty.
    void SetHintContent(std::string_view text);
    void SetSize(float width, float height);
    void ClearInput() { SetInputContent({}); }
    const std::string& GetInput() const;

private:
    engine::Ref<engine::TextField> _field;
    engine::Ref<engine::Label> _hint;
};

class ToolText final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetContent(std::string_view text);
    void SetSize(float width, float height);

private:
    engine::Ref<engine::Label> _text;
};

/// One row of the panel: its name, then its widgets from left to right.
class ToolView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Node> contentTransform;
    engine::Ref<engine::Label> nameText;
};

/// The templates of the rows and their widgets.
class UiPrefabsBase final : public engine::Record {
public:
    static constexpr std::string_view kPath = "TestTools/UiPrefabsBase";

    /// Throws, saying so, when the catalogue is missing.
    static UiPrefabsBase& LoadFromResources();
    /// Empty when the catalogue is where it belongs.
    static std::string Validate();

    void Describe(engine::Fields& fields) override;

    engine::Template<ToolView> toolView;
    engine::Template<ToolButton> button;
    engine::Template<ToolToggle> toggle;
    engine::Template<ToolDropdown> dropdown;
    engine::Template<ToolInputField> inputField;
    engine::Template<ToolText> text;
};

class ToolInputFieldExtension {
public:
    /// A decimal 32-bit integer with an optional sign, and nothing else.
    static bool TryGetInt(const ToolInputField& field, int& value);
    static std::optional<int> ParseInt(std::string_view text);
};

/// Builds one row at a time. Each Add makes the widget under the row's content, then applies its content, its action
/// and its size, and hands the widget back.
class ToolViewsBuilder {
public:
    static constexpr float DEFAULT_WIDTH = 200;
    static constexpr float DEFAULT_HEIGHT = 70;

    explicit ToolViewsBuilder(const UiPrefabsBase& base) : _base(base) {}

    ToolViewsBuilder& CreateNewInstance(engine::Node& content);
    ToolViewsBuilder& SetToolName(std::string_view name);
    ToolViewsBuilder& AddText(engine::Ref<ToolText>& text, std::string_view content, float width = DEFAULT_WIDTH,
                              float height = DEFAULT_HEIGHT);
    ToolViewsBuilder& AddButton(engine::Ref<ToolButton>& button, std::string_view caption,
                                std::function<void()> onClick, float width = DEFAULT_WIDTH,
                                float height = DEFAULT_HEIGHT);
    ToolViewsBuilder& AddToggle(engine::Ref<ToolToggle>& toggle, std::function<void(bool)> onChange, bool isOn = false,
                                float size = DEFAULT_HEIGHT);
    ToolViewsBuilder& AddDropdown(engine::Ref<ToolDropdown>& dropdown, std::vector<std::string> options,
                                  std::function<void(int)> onChoice, float width = DEFAULT_WIDTH,
                                  float height = DEFAULT_HEIGHT);
    ToolViewsBuilder& AddInputField(engine::Ref<ToolInputField>& field, std::string_view hint,
                                    std::function<void(const std::string&)> onChange, float width = DEFAULT_WIDTH,
                                    float height = DEFAULT_HEIGHT);
    ToolView& Build() const;
    void Clear() { _instance = nullptr; }

private:
    engine::Node& content() const;

    const UiPrefabsBase& _base;
    engine::Ref<ToolView> _instance;
};

/// A row of the panel that acts on the game.
class IToolModel {
public:
    virtual ~IToolModel() = default;
    virtual ToolView& CreateView(ToolViewsBuilder& builder) = 0;
};

/// A tool whose row shows a value that may have changed while the panel was hidden.
class IUpdatableToolModel {
public:
    virtual void Update() = 0;

protected:
    ~IUpdatableToolModel() = default;
};

}  // namespace nebrix
