#include "game/core/state/local_information.h"

#include "game/hud/abilities/ability_activation_ui.h"

namespace nebrix {
namespace {

template <class... Values>
void Clear(Values&... values) {
    ((values = Values()), ...);
}

}  // namespace

void LocalInformation::Reset() {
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
    enemiesSpeedKoef = 1;
    if (abilityActivationUI) abilityActivationUI->ResetView();
    // TODO: scene lights: return lightColor to its default.
    // TODO: autoplay booster: switch it off.
}

float LocalInformation::CalculatePercent() {
    if (foodModels.empty()) return previousPercent;
    const float now = static_cast<float>(deadFood) / static_cast<float>(foodModels.size()) * 100;
    return previousPercent = std::max(previousPercent, now);
}

}  // namespace nebrix
