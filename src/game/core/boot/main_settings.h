#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/services/ads/game_ads.h"
#include "game/ui/tutorial/tutorial_controller_bootstrap.h"

namespace engine {
class AudioSource;
}

namespace nebrix {

class MeetWindow;

/// Drives the start-up from the boot scene. A returning player goes through the first and the second services to the
/// start scene. A new one is first asked for consent and an orientation; the second services then run inside the
/// load of the comics or the first level.
class MainSettings final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// For the first orientation chooser, once it has stored the choice.
    void ContinueLoading();

private:
    void OnCreate() override;
    void OnStart() override;

    // A new player's way.
    void ShowMeetWindow();
    void AfterMeetAccept();
    engine::Routine LoadingAfterOrientationChange();
    /// `services` runs inside the load.
    static void LoadNewPlayersScene(engine::Routine services);

    engine::Routine FirstServicesInitialization();
    /// One step a frame, so that the loading screen keeps moving.
    engine::Routine SecondServicesInitialization();
    engine::Routine CheckConsentAndSecondServicesInitialization();
    static void LoadNextScene();

    /// Outlives the boot scene, with the menu music and the overlay canvas in it.
    engine::Ref<engine::Node> _persistent;
    engine::Ref<engine::AudioSource> _backMusic;
    engine::Ref<engine::Node> _loadingIco;
    engine::Ref<MeetWindow> _meetWindow;
    engine::Ref<engine::Node> _orientationForm;
    /// Made once the first-run defaults are stored, as it shows and decides from them.
    engine::Template<engine::Node> _topBar;
    std::string _defaultSkin = "Violet";
    GameADS::Config _adUnits;

    TutorialControllerBootstrap _tutorialBootstrap;
    engine::RoutineHandle _firstServices;
};

}  // namespace nebrix
