/*
 * Edits the stored player name in a text field and puts the default name in place of an empty or
 * Cyrillic one. The name is stored when editing ends; the save operation only tidies what the
 * field shows.
 */
#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/text_field.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

const std::string& DefaultName() {
    return ApplicationController::settingsContainer().defaultName;
}

/// In UTF-8 the block U+0400 to U+04FF, and nothing else, starts with the bytes D0 to D3.
bool HasCyrillic(std::string_view text) {
    // The byte must be unsigned: where char is signed, 0xD0 would be negative and never match.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xD0 && byte <= 0xD3; });
}

class SavePlayerName final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("field", _field);
        fields.Operation("OnSave", this, &SavePlayerName::OnSave);
    }

private:
    static constexpr std::string_view kKey = PlayerPrefsController::PlayerName;

    void OnCreate() override {
        // Stores the default on first use, before OnStart fills the field.
        if (!Prefs().HasKey(kKey)) Prefs().SetString(kKey, DefaultName());
        _field->onEndEdit.Connect(this, [this](const std::string&) { OnSaveName(); });
    }

    void OnStart() override { _field->SetText(Extentions::PlayerName()); }

    void OnSaveName() {
        // One Cyrillic letter discards the whole name; the emptied field then makes the next line
        // store the default.
        if (HasCyrillic(_field->text())) _field->SetText("");
        Prefs().SetString(kKey, _field->text().empty() ? DefaultName() : _field->text());
    }

    void OnSave() {
        if (_field->text().empty()) _field->SetText(DefaultName());
    }

    engine::Ref<engine::TextField> _field;
};

ENGINE_COMPONENT(SavePlayerName);

}  // namespace

}  // namespace nebrix
