/*
 * Gathers in one record the scene templates that code instantiates at run time, from holes and
 * match displays to rewards and menus. The members are public and carry no logic: a caller picks
 * one, instantiates it and asks the new object for the component it needs. GameController hands
 * the record out as const and all locations share it, so a changed template shows wherever it is
 * used.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "game/hud/after_game/after_game_factory.h"

namespace nebrix {

// The fixed underlying type makes this declaration enough to use the enum as a map key without its
// header. It must match the type in the definition, or the two declarations conflict.
enum class BoosterType : uint8_t;

/// The templates that code creates by name: `prefabs().enemyExample.Instantiate().Require<Enemy>()`.
class PrefabsContainer final : public engine::Record {
public:
    // The caller gets a reference and no ownership.
    static PrefabsContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    // Holes.
    engine::Template<> playerExample;
    engine::Template<> enemyExample;
    engine::Template<> playerClone;

    // Match displays.
    engine::Template<> activeTaskUI;
    engine::Template<> timerExample;
    engine::Template<> timeLastExample;
    engine::Template<> startTimer;
    engine::Template<> deathmatchTimer;
    engine::Template<> shieldTimer;
    engine::Template<> scoresExample;
    engine::Template<> kickText;
    engine::Template<> royalBattleText;
    engine::Template<> percentGo;
    engine::Template<> pvpPointsBarExample;
    engine::Template<> objIndicatorUnlimitedMode;
    engine::Template<> taskMessageGame;
    // Gains from food, enemies and vampirism have separate templates, so the code that shows a
    // gain has to choose by its source.
    engine::Template<> scoreAddExampleFood;
    engine::Template<> scoreAddExampleEnemy;
    engine::Template<> scoreAddExampleVampirism;
    engine::Template<> additionalZint;

    // Match screens.
    engine::Template<> pauseForm;
    // The pause forms are separate members; the choice between them is left to the code that opens
    // one.
    engine::Template<> pauseFormDzen;
    engine::Template<> pauseFormTutorial;
    engine::Template<> reloadForm;
    engine::Template<> lastChance;
    engine::Template<> additionalTime;
    // Held by value, so its full definition must be included above; a forward declaration would
    // not do.
    AfterGameFactory aftergameFactory;
    engine::Template<> afterGameWinEndAnimation;
    engine::Template<> afterGameLoseEndAnimation;
    engine::Template<> gameOverDzen;

    // Match effects.
    engine::Template<> playerLevelUp;
    engine::Template<> respawnEffect;
    engine::Template<> killEffect;
    engine::Template<> bossEffect;
    engine::Template<> addBoosterEffect;
    engine::Template<> winConfetti;
    engine::Template<> enemiesHuntWinParticles;

    // Boosters.
    engine::Template<> activateBoosterButton;
    /// One pick-up icon for each kind of booster, named like it.
    std::vector<engine::Template<>> boostersIco;
    // The data may leave a kind out, so a lookup here has to allow for no entry.
    engine::OrderedMap<BoosterType, engine::Template<>> flyingBoosters;
    engine::Template<> superSpeedUpPopup;
    engine::Template<> superMagnetoPopup;
    engine::Template<> superSkinPopup;
    engine::Template<> vampireEffect;
    engine::Template<> magnetoEffect;
    engine::Template<> killerEffect;
    engine::Template<> immortalEffect;
    engine::Template<> freezeEffect;
    engine::Template<> rewardUpEffect;
    engine::Template<> superMaxLvlEffect;
    engine::Template<> botRadarEffect;
    engine::Template<> boosterLvlUp;
    engine::Template<> boosterLvlUpMax;

    // Skins.
    engine::Template<> fire;
    engine::Template<> deceleratorEffect;
    engine::Template<> skinAbilityActionEffect;
    engine::Template<> respawnEffectSkinsMenu;

    // Rewards.
    engine::Template<> zint;
    engine::Template<> gem;
    engine::Template<> energy;
    engine::Template<> bonusPopup;
    engine::Template<> cardEffect;
    engine::Template<> complimentNoTimeScale;
    // Four members and not a map by tier: code that holds a tier must branch to reach its
    // confetti.
    engine::Template<> confettiBlueExplosion;
    engine::Template<> confettiDeepBlueExplosion;
    engine::Template<> confettiLightVioletExplosion;
    engine::Template<> confettiVioletExplosion;

    // Others.
    engine::Template<> rateUs;
    engine::Template<> instaForm;
    engine::Template<> noInternetMessage;
    engine::Template<> sceneAudioSystem;
};

}  // namespace nebrix
