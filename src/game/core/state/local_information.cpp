/*
 * Puts the static state of a match back to its starting values and works out the share of objects
 * swallowed. Reset clears what a single play fills in, and the handler for the end of a run builds
 * on it to drop the parts that a replay keeps as well.
 */
#include "game/core/state/local_information.h"

#include "engine/host/application.h"
#include "game/boosters/types/autoplay_booster.h"
#include "game/boosters/types/freeze_booster.h"
#include "game/hud/abilities/ability_activation_ui.h"
#include "game/match/holes/player_clones_controller.h"
#include "game/match/scene/change_light_color.h"

namespace nebrix {
namespace {

// Each value is replaced by a default-constructed one of its own type, such as zero, a null
// reference or an empty table.
template <class... Values>
void Clear(Values&... values) {
    ((values = Values()), ...);
}

/// A start in the same process begins with no match, not even the parts that outlast a replay.
void ForgetTheMatch() {
    using Match = LocalInformation;
    // Has to come first: Reset still uses the light and enters the clones controller again, and
    // both are dropped afterwards.
    Match::Reset();
    Clear(Match::player, Match::playerClonesController, Match::spawnPoints, Match::locationGO, Match::lightColor);
    Clear(Match::usableBustersOnGame, Match::usedBoosters);
}

const engine::Connection kForgetAtRunEnd = engine::Application::onRunEnded().ConnectForever(ForgetTheMatch);

}  // namespace

void LocalInformation::Reset() {
    // The lists are kept by hand, so a field that is not named in them keeps its value through a
    // replay.
    Clear(gameManagerComp, gameTaskController, createBoostersComponent, mainCanvas, joystick, activeTaskUI, startTimer,
          lastTime, shieldTimer, scoresParent, addScoreParentGO, nextKickText, percentText, additionalZints,
          additionalBooster, pvpEffect, UIbackButton, UIreloadButton, pauseForm, lastChance, gameOver, superSpeedUpMenu,
          superMegnetoMenu, superSkinMenu, superBoosterCurrent);
    Clear(scores, enemiesKills, enemiesLevels, enemiesImmortal, enemies, enemiesSpeed, playerLevel, actualPlayerLevel,
          clonesCount);
    Clear(foodModels, deadFood, collectedObjectsPerLastSecondAmount, totalLocationScores, percent, previousPercent,
          roundTime);
    Clear(localZints, dzenZints, tempAdditionalZints, additionalZintsCount);
    Clear(additionalBoostersCount, additionalBoostersAbilityCount, isChoseBoosterType, isShowingSuperBooster);
    // A factor of zero would cancel the bots' base speeds, so this one cannot go through Clear.
    enemiesSpeedKoef = 1;
    if (abilityActivationUI) abilityActivationUI->ResetView();
    if (lightColor) lightColor->ResetColor();
    AutoplayBooster::ForceSetAutoplay(false);
    FreezeBooster::ForceSetIsActive(false);

    static engine::UntilShutdown<PlayerClonesController> clones;
    playerClonesController = clones.Get();
}

float LocalInformation::CalculatePercent() {
    // Avoids dividing by zero and lets the last result stand.
    if (foodModels.empty()) return previousPercent;
    // With 3 of 4 swallowed this gives 75. If the list then grows to 10, the share drops to 30,
    // but 75 is still returned.
    const float now = static_cast<float>(deadFood) / static_cast<float>(foodModels.size()) * 100;
    return previousPercent = std::max(previousPercent, now);
}

}  // namespace nebrix
