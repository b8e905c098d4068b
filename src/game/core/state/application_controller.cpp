/*
 * Hands out the design data containers and the back button's controller, and puts the state of a
 * run back to its starting values when the run ends. The accessors for five containers share one
 * cached look-up, while the skins data is asked for anew on each call. The reset is hooked to the
 * application's run-end signal during static initialisation, so no caller has to trigger it.
 */
#include "game/core/state/application_controller.h"

#include "engine/data/data_files.h"
#include "engine/host/application.h"
#include "game/core/audio/sounds_container.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/containers/boosters_container.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/windows/back_button_controller.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

using App = ApplicationController;

/// A start in the same process begins with no location, mode or result, as a first start does.
void ForgetTheRun() {
    // These fields are static and would otherwise carry their values into the next start. The
    // canvases and other interface references are not touched here.
    App::gameController = nullptr;
    App::currentLocation = {};
    App::isLargeLocation = App::isWin = App::isTie = App::isDzen = App::isAutoPlayGame = false;
    App::sceneIndex = 0;
    App::currentSkin.clear();
    App::usedSuperBooster.clear();
    App::backButtonStatus = SystemButtonStatus::Start;
    App::countMoneyTargets.clear();
    App::resetTasksKoef = 0;
    App::goalResetTasks = 0;
    // One is neutral for a factor; zero would wipe out the coins of a gift.
    App::giftKoef = App::iapGiftKoef = 1;
    App::bonusTypes.clear();
    App::bonusFullList.clear();
}

const engine::Connection kForgetTheRun = engine::Application::onRunEnded().ConnectForever(ForgetTheRun);

/// Spares the look-up by path, since matches ask every frame.
template <class Container>
Container& Loaded() {
    // Being static in a template, this gives each container type a cache of its own. It keeps a
    // pointer, not a copy.
    static engine::DataCache<Container*> container;
    return *container.Get([] { return &Container::LoadFromResources(); });
}

}  // namespace

AdditionalSettingsContainer& ApplicationController::settingsContainer() {
    return Loaded<AdditionalSettingsContainer>();
}

PrefabsContainer& ApplicationController::prefabs() {
    return Loaded<PrefabsContainer>();
}

SoundsContainer& ApplicationController::soundsController() {
    return Loaded<SoundsContainer>();
}

BoostersContainer& ApplicationController::boostersContainer() {
    return Loaded<BoostersContainer>();
}

BonusContainer& ApplicationController::bonusContainer() {
    return Loaded<BonusContainer>();
}

SkinsDataBase& ApplicationController::skinsData() {
    return SkinsDataBase::LoadFromResources();
}

BackButtonController& ApplicationController::backButton() {
    static engine::UntilShutdown<BackButtonController> controller;
    return controller.Get();
}

}  // namespace nebrix
