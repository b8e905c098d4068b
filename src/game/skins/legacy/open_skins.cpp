#include "engine/data/codecs.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skins_menu.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

constexpr std::array kWarningKeys{PlayerPrefsController::IsSkinsWarningIcoMap,
                                  PlayerPrefsController::IsNewSkinsWarningIcoMap};

enum class OpenClose { Open, Close };

/// The older pair of skins buttons: one opens the skins menu, the other closes it and keeps the catalogue. The
/// skins menu's own close button is the closing one.
class OpenSkins final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("skinsMenu", _skinsMenu);
        fields.Optional("action", _action);
        fields.Optional("warning", _warning);
        fields.Optional("targetLink", _targetLink);
        BaseButtonListener::Describe(fields);
    }

private:
    void OnStart() override {
        BaseButtonListener::OnStart();
        UpdateWarning();
    }

    void OnClick() override { _action == OpenClose::Open ? Open() : Close(); }

    void Open() {
        for (const std::string_view key : kWarningKeys) platform::Prefs().SetInt(key, 0);
        UpdateWarning();
        _skinsMenu->Show();
    }

    void Close() {
        _skinsMenu->Hide();
        ApplicationController::skinsData().SaveData();
        if (_targetLink) _targetLink->UpdateWarning();
    }

    void UpdateWarning() {
        const auto isSet = [](std::string_view key) { return platform::Prefs().GetInt(key, 1) == 1; };
        if (_warning) _warning->SetActive(std::ranges::any_of(kWarningKeys, isSet));
    }

    engine::Ref<SkinsMenu> _skinsMenu;
    OpenClose _action = OpenClose::Open;
    engine::Ref<engine::Node> _warning;
    /// On the closing button: the opening one.
    engine::Ref<OpenSkins> _targetLink;
};

ENGINE_COMPONENT(OpenSkins);

}  // namespace
}  // namespace nebrix
