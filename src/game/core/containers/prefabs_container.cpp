/*
 * Fills one record of templates from the engine's data, so that code can create a scene object
 * through a member instead of an asset name. LoadFromResources names the asset, and Describe ties
 * each string key to the member spelled the same way, in the order and groups of the header. Each
 * entry is optional, so being registered here does not guarantee that the data supplies a
 * template.
 */
#include "game/core/containers/prefabs_container.h"

#include "engine/data/asset.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

ENGINE_RECORD(PrefabsContainer);

PrefabsContainer& PrefabsContainer::LoadFromResources() {
    return engine::LoadAsset<PrefabsContainer>("PrefabsContainer");
}

// A new template needs two edits, the member in the header and a line here. The compiler does not
// connect them, so a member without its line is not filled from the data. The string is the key in
// the data: renaming only the member leaves existing data readable, while changing the string
// calls for the same change in the asset.
void PrefabsContainer::Describe(engine::Fields& fields) {
    fields.Optional("playerExample", playerExample);
    fields.Optional("enemyExample", enemyExample);
    fields.Optional("playerClone", playerClone);

    fields.Optional("activeTaskUI", activeTaskUI);
    fields.Optional("timerExample", timerExample);
    fields.Optional("timeLastExample", timeLastExample);
    fields.Optional("startTimer", startTimer);
    fields.Optional("deathmatchTimer", deathmatchTimer);
    fields.Optional("shieldTimer", shieldTimer);
    fields.Optional("scoresExample", scoresExample);
    fields.Optional("kickText", kickText);
    fields.Optional("royalBattleText", royalBattleText);
    fields.Optional("percentGo", percentGo);
    fields.Optional("pvpPointsBarExample", pvpPointsBarExample);
    fields.Optional("objIndicatorUnlimitedMode", objIndicatorUnlimitedMode);
    fields.Optional("taskMessageGame", taskMessageGame);
    fields.Optional("scoreAddExampleFood", scoreAddExampleFood);
    fields.Optional("scoreAddExampleEnemy", scoreAddExampleEnemy);
    fields.Optional("scoreAddExampleVampirism", scoreAddExampleVampirism);
    fields.Optional("additionalZint", additionalZint);

    fields.Optional("pauseForm", pauseForm);
    fields.Optional("pauseFormDzen", pauseFormDzen);
    fields.Optional("pauseFormTutorial", pauseFormTutorial);
    fields.Optional("reloadForm", reloadForm);
    fields.Optional("lastChance", lastChance);
    fields.Optional("additionalTime", additionalTime);
    // A factory object held by value, not a single template, though it is registered by the same
    // call as its neighbours.
    fields.Optional("aftergameFactory", aftergameFactory);
    fields.Optional("afterGameWinEndAnimation", afterGameWinEndAnimation);
    fields.Optional("afterGameLoseEndAnimation", afterGameLoseEndAnimation);
    fields.Optional("gameOverDzen", gameOverDzen);

    fields.Optional("playerLevelUp", playerLevelUp);
    fields.Optional("respawnEffect", respawnEffect);
    fields.Optional("killEffect", killEffect);
    fields.Optional("bossEffect", bossEffect);
    fields.Optional("addBoosterEffect", addBoosterEffect);
    fields.Optional("winConfetti", winConfetti);
    fields.Optional("enemiesHuntWinParticles", enemiesHuntWinParticles);

    fields.Optional("activateBoosterButton", activateBoosterButton);
    // A list, so an icon has to be told apart by the name of its template; its position says
    // nothing about the kind.
    fields.Optional("boostersIco", boostersIco);
    // A map from booster kind to template, so finding one needs no comparison of names.
    fields.Optional("flyingBoosters", flyingBoosters);
    fields.Optional("superSpeedUpPopup", superSpeedUpPopup);
    fields.Optional("superMagnetoPopup", superMagnetoPopup);
    fields.Optional("superSkinPopup", superSkinPopup);
    fields.Optional("vampireEffect", vampireEffect);
    fields.Optional("magnetoEffect", magnetoEffect);
    fields.Optional("killerEffect", killerEffect);
    fields.Optional("immortalEffect", immortalEffect);
    fields.Optional("freezeEffect", freezeEffect);
    fields.Optional("rewardUpEffect", rewardUpEffect);
    fields.Optional("superMaxLvlEffect", superMaxLvlEffect);
    fields.Optional("botRadarEffect", botRadarEffect);
    fields.Optional("boosterLvlUp", boosterLvlUp);
    fields.Optional("boosterLvlUpMax", boosterLvlUpMax);

    fields.Optional("fire", fire);
    fields.Optional("deceleratorEffect", deceleratorEffect);
    fields.Optional("skinAbilityActionEffect", skinAbilityActionEffect);
    // A key of its own, apart from respawnEffect in the match group, so the data can give the two
    // different templates.
    fields.Optional("respawnEffectSkinsMenu", respawnEffectSkinsMenu);

    fields.Optional("zint", zint);
    fields.Optional("gem", gem);
    fields.Optional("energy", energy);
    fields.Optional("bonusPopup", bonusPopup);
    fields.Optional("cardEffect", cardEffect);
    fields.Optional("complimentNoTimeScale", complimentNoTimeScale);
    // The four colours carry the names of the four card tiers in BonusContainer, in the same
    // order.
    fields.Optional("confettiBlueExplosion", confettiBlueExplosion);
    fields.Optional("confettiDeepBlueExplosion", confettiDeepBlueExplosion);
    fields.Optional("confettiLightVioletExplosion", confettiLightVioletExplosion);
    fields.Optional("confettiVioletExplosion", confettiVioletExplosion);

    fields.Optional("rateUs", rateUs);
    fields.Optional("instaForm", instaForm);
    fields.Optional("noInternetMessage", noInternetMessage);
    fields.Optional("sceneAudioSystem", sceneAudioSystem);
}

}  // namespace nebrix
