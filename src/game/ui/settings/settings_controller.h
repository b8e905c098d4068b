#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/services/soft_link.h"

namespace nebrix {

class MeetWindow;

/// The settings window. Its switches act at once, except the orientation, which turns when the window closes.
class SettingsController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(bool isStartScene) { _isStartScene = isStartScene; }
    void OpenMenu();
    void CloseMenu();
    /// The language page in place of the main one, or back.
    void DoOpenLanguages(bool open);
    void OpenEmailToWriteSupport();
    void WithdrawConsent();

private:
    void OnCreate() override;

    engine::Ref<engine::Node> _main;
    engine::Ref<engine::Node> _languages;
    /// The window's title, which names the page shown.
    engine::Ref<engine::Label> _title;
    std::string _languagesTitle;
    std::string _mainTitle;
    HardLink<MeetWindow> _meetWindow;
    std::string _supportAddress;

    bool _isStartScene = false;
    /// As of the opening.
    bool _isPortraitOrientation = false;
};

}  // namespace nebrix
