#include "game/core/state/application_controller.h"

#include "game/core/audio/sounds_container.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/bonus_container.h"
#include "game/core/containers/boosters_container.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/windows/back_button_controller.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {
namespace {

/// Spares the look-up by path, since matches ask every frame.
template <class Container>
Container& Loaded() {
    static Container& container = Container::LoadFromResources();
    return container;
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
    return Loaded<SkinsDataBase>();
}

BackButtonController& ApplicationController::backButton() {
    static BackButtonController controller;
    return controller;
}

}  // namespace nebrix
