/*
 * Lets one field at a time collect typed text, with the holder of the keyboard kept in a single
 * static reference. While focused, a field edits, redraws and checks for the ending keys in its
 * late update. Typed and assigned text both pass through SetText, which cleans it and notifies.
 */
#include "engine/ui/controls/text_field.h"

#include "engine/base/time.h"
#include "engine/host/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

namespace engine {

ENGINE_COMPONENT(TextField);

namespace {

constexpr double kBlinkSeconds = 1;

Ref<TextField>& Focused() {
    static Ref<TextField> field;
    return field;
}

bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

void TextField::Describe(Fields& fields) {
    fields.Optional("text", _text);
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("caret", _caret);
    fields.Optional("maxLength", _maxLength).Range(0);
    fields.Optional("digitsOnly", _digitsOnly);
    Control::Describe(fields);
}

void TextField::OnCreate() {
    Control::OnCreate();
    Show();
}

void TextField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [&](char32_t it) { return _digitsOnly ? it < '0' || it > '9' : IsControlCharacter(it); });
    // Filtering comes before the cut: 12a345 with digits only and a limit of 4 becomes 1234.
    std::string cleaned = EncodeUtf8(characters.substr(0, _maxLength > 0 ? _maxLength : characters.npos));
    if (cleaned == _text) return;
    _text = cleaned;
    Show();
    // Sends the local copy, so a handler that sets the text again doesn't change its own argument.
    onChanged.Emit(cleaned);
}

TextField* TextField::focused() {
    return Focused().get();
}

void TextField::Focus() {
    if (focused() == this) return;
    // The previous field emits onEndEdit before this one emits onSelect.
    if (focused()) focused()->Unfocus();
    Focused() = this;
    Show();
    onSelect.Emit();
}

void TextField::Unfocus() {
    if (focused() != this) return;
    // Cleared before emitting, so a second Unfocus from a handler returns at once.
    Focused() = nullptr;
    Show();
    onEndEdit.Emit(std::string(_text));
}

void TextField::OnPointerClick(const Pointer&) {
    if (IsUsable()) Focus();
}

void TextField::OnLateUpdate() {
    if (focused() != this) return;
    // Editing first puts characters typed in the same frame as Enter into onEndEdit's text.
    Edit();
    Show();
    if (Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape) || !IsUsable()) Unfocus();
}

void TextField::Edit() {
    std::u32string characters = DecodeUtf8(_text);
    // Removes a whole code point, where cutting one byte could break the UTF-8.
    if (Input::WasTyped(Key::Backspace) && !characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters) + Input::typedText());
}

void TextField::Show() {
    const bool editing = focused() == this;
    _label->SetPlainText(_text);
    if (_placeholder) _placeholder->SetEnabled(_text.empty() && !editing);
    if (!_caret) return;
    _caret->SetActive(editing && std::fmod(Time::realNow(), kBlinkSeconds) < kBlinkSeconds / 2);
    if (editing) _caret->SetPosition(_label->node().ToWorld(Vec3(_label->TextBounds().At({1, 0.5f}), 0)));
}

}  // namespace engine
