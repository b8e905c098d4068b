/*
 * Keeps the joystick's speed in step with the match: a base speed that grows with the levels, plus
 * at most one extra share, from a booster or from the ability. StartActor subscribes the handlers
 * to messenger events and booster signals and gives the joystick its first speed. A handler that
 * touches the speed changes the base, a share or a flag and then calls ApplySpeed, the one place
 * here that writes tmSpeed. The end of a match and added time only switch the joystick off and on.
 */
#include "game/match/steering/player_speed_up.h"

#include "game/boosters/booster_characteristics.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/types/speed_booster.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/game_controller.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/holes/player_control.h"
#include "game/match/steering/joystick.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {

ENGINE_COMPONENT(PlayerSpeedUp);

void PlayerSpeedUp::OnCreate() {
    _thisJoystick = node().Require<Joystick>();
}

void PlayerSpeedUp::StartActor() {
    Messenger::AddListener(GameEvents::PlayerLevelUp, this, &PlayerSpeedUp::LevelUp);
    Messenger::AddListener(GameEvents::PlayerSpeedUp, this, &PlayerSpeedUp::LevelUp);
    Messenger::AddListener(GameEventsBoosters::START_SPEED_UP_ABILITY, this, &PlayerSpeedUp::StartAbility);
    Messenger::AddListener(GameEventsBoosters::STOP_SPEED_UP_ABILITY, this, &PlayerSpeedUp::StopAbility);
    Messenger::AddListener(GameEvents::JoystickStatus, this, &PlayerSpeedUp::RefreshImages);
    Messenger::AddListener(GameEvents::GameOver, this, &PlayerSpeedUp::StopGame);
    Messenger::AddListener(GameEvents::Winner, this, &PlayerSpeedUp::StopGame);
    Messenger::AddListener(GameEventsBoosters::ADD_TIME, this, &PlayerSpeedUp::StartGame);
    // Both kinds of booster use the same handlers and so the same share: a later start replaces
    // the earlier amount instead of adding to it.
    SpeedBooster::activated.Connect(this, &PlayerSpeedUp::StartBooster);
    SpeedBooster::deactivated.Connect(this, &PlayerSpeedUp::StopBooster);
    SuperSpeedUpBooster::activated.Connect(this, &PlayerSpeedUp::StartBooster);
    SuperSpeedUpBooster::deactivated.Connect(this, &PlayerSpeedUp::StopBooster);
    RefreshImages();
    // Sets the base speed now, so that the joystick has one without waiting for a reset.
    PostResetActor();
}

void PlayerSpeedUp::ResetActor() {
    // Leaves tmSpeed as it was; the cleared shares reach the joystick when PostResetActor applies
    // the speed.
    _tempSpeed = _tempSpeedAbility = 0;
    _isActiveSpeedBooster = _isActiveSpeedAbility = false;
}

void PlayerSpeedUp::PostResetActor() {
    // Reading the start speed again drops everything LevelUp has multiplied in.
    _baseSpeed = ApplicationController::gameController->playerStartSpeed;
    ApplySpeed();
}

void PlayerSpeedUp::ApplySpeed() {
    // The shares do not add up. With base 10, booster share 3 and ability share 2, the speed is 13
    // while the booster runs and 12 after it stops.
    const float abilityShare = _isActiveSpeedAbility ? _tempSpeedAbility : 0;
    _thisJoystick->tmSpeed = _baseSpeed + (_isActiveSpeedBooster ? _tempSpeed : abilityShare);
}

void PlayerSpeedUp::LevelUp() {
    // A share worked out earlier is not scaled with the new base; it keeps its amount until its
    // next start.
    _baseSpeed *= ApplicationController::gameController->holeSpeedUpKoef * BoostersController::SpeedKoef();
    ApplySpeed();
    ApplicationController::prefabs().playerLevelUp.Instantiate(LocalInformation::player->node());
}

// A faster skin gets less from a booster, and one at the limit nothing.
void PlayerSpeedUp::StartBooster(const SpeedBoosterCharacteristics& booster) {
    const float skinSpeed = ApplicationController::skinsData().currentSkin().currentLevel().speed;
    const float room = 1 - skinSpeed / ApplicationController::settingsContainer().globalSpeedLimit;
    _isActiveSpeedBooster = true;
    // Base 4, skin speed 2, limit 8 and multiplier 1.5 give room 0.75 and a share of 4 * 0.75 *
    // 0.5 = 1.5, so the speed becomes 5.5.
    _tempSpeed = _baseSpeed * room * (booster.speedMultiplier - 1);
    ApplySpeed();
}

void PlayerSpeedUp::StopBooster() {
    _isActiveSpeedBooster = false;
    ApplySpeed();
}

void PlayerSpeedUp::StartAbility(float coefficient) {
    _isActiveSpeedAbility = true;
    if (!_isActiveSpeedBooster) _tempSpeedAbility = _baseSpeed * (coefficient - 1);
    ApplySpeed();
}

void PlayerSpeedUp::StopAbility() {
    _isActiveSpeedAbility = false;
    if (!_isActiveSpeedBooster) _tempSpeedAbility = 0;
    ApplySpeed();
}

void PlayerSpeedUp::RefreshImages() {
    // The stored integer is used directly as the alpha, and with nothing stored the images get
    // alpha 0.
    _thisJoystick->SetImagesAlpha(static_cast<float>(platform::Prefs().GetInt(PlayerPrefsController::Joystick, 0)));
}

// Undoes StopGame when time is added, so a finished match can go on; the speed itself was not
// touched in between.
void PlayerSpeedUp::StartGame() {
    _thisJoystick->activated = true;
}

void PlayerSpeedUp::StopGame() {
    _thisJoystick->activated = false;
}

}  // namespace nebrix
