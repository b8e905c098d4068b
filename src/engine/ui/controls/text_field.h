#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/control.h"

namespace engine {

class Label;

/// One line of UTF-8 that the player types. A press gives it the keyboard; Enter, Escape or a press elsewhere
/// takes it away.
class TextField final : public Control {
public:
    Signal<const std::string&> onChanged;
    /// The field has just taken the keyboard.
    Signal<> onSelect;
    Signal<const std::string&> onEndEdit;

    void Describe(Fields& fields) override;

    const std::string& text() const { return _text; }
    /// Cut to `maxLength` characters, without control characters. Notifies when the text changes.
    void SetText(std::string_view text);
    /// What shows while it is empty; null when the field has none.
    Label* placeholder() const { return _placeholder.get(); }

    void Focus();
    void Unfocus();
    /// The field that has the keyboard, if any. Keys are not meant for the game then.
    static TextField* focused();

private:
    void OnCreate() override;
    void OnDisable() override { Unfocus(); }
    /// Late, so that the key that ends the editing still finds the field focused in every update.
    void OnLateUpdate() override;
    void OnPointerClick(const Pointer&) override;
    void Edit();
    void Show();

    Ref<Label> _label;
    Ref<Label> _placeholder;
    Ref<Node> _caret;
    std::string _text;
    /// In characters; 0 for no limit.
    int _maxLength = 0;
    bool _digitsOnly = false;
};

}  // namespace engine
