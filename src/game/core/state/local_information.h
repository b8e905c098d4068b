#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "game/core/state/food_model.h"

namespace engine {
class Image;
class Label;
class Node;
}  // namespace engine

namespace nebrix {

class AbilityActivationUI;
class ActionTimerUI;
class ActiveTaskUI;
class ChangeLightColor;
class CreateBoosters;
class Enemy;
class GameManager;
class GameTaskController;
class IEatable;
class Joystick;
class LevelProgressBarController;
class PlayerClonesController;
class PlayerControl;
class PvpPointsBarController;
class SpawnPoint;
enum class BoosterType : uint8_t;

/// What belongs to one match. Main thread only: a worker is given a copy of what it reads.
struct LocalInformation {
    template <class Value>
    using HoleTable = engine::OrderedMap<engine::Ref<IEatable>, Value>;

    /// When the match scene wakes, and before each replay on it. The parts that outlast a replay keep their entries.
    static void Reset();
    /// Swallowings for each object, in percent. It never falls within a match, and respawns can take it past 100.
    static float CalculatePercent();

    // The match's parts. Each is entered by the set-up or by itself.
    static inline engine::Ref<PlayerControl> player;
    static inline engine::Ref<PlayerClonesController> playerClonesController;
    static inline engine::Ref<GameManager> gameManagerComp;
    static inline engine::Ref<GameTaskController> gameTaskController;
    static inline engine::Ref<CreateBoosters> createBoostersComponent;
    static inline std::vector<engine::Ref<SpawnPoint>> spawnPoints;
    static inline engine::Ref<engine::Node> locationGO;
    static inline engine::Ref<ChangeLightColor> lightColor;

    // Its interface.
    static inline engine::Ref<engine::Node> mainCanvas;
    static inline engine::Ref<Joystick> joystick;
    static inline engine::Ref<ActiveTaskUI> activeTaskUI;
    static inline engine::Ref<LevelProgressBarController> levelProgressBarController;
    static inline engine::Ref<PvpPointsBarController> pvpPointsBar;
    static inline engine::Ref<ActionTimerUI> actionTimer;
    static inline engine::Ref<AbilityActivationUI> abilityActivationUI;
    static inline engine::Ref<engine::Node> startTimer;
    static inline engine::Ref<engine::Node> lastTime;
    static inline engine::Ref<engine::Node> shieldTimer;
    static inline engine::Ref<engine::Node> scoresParent;
    static inline engine::Ref<engine::Node> addScoreParentGO;
    static inline engine::Ref<engine::Node> cameraPlusScore;
    static inline engine::Ref<engine::Label> royalBattleText;
    static inline engine::Ref<engine::Label> nextKickText;
    static inline engine::Ref<engine::Node> percentGO;
    static inline engine::Ref<engine::Label> percentText;
    static inline engine::Ref<engine::Image> percentFiller;
    static inline engine::Ref<engine::Node> additionalZints;
    static inline engine::Ref<engine::Node> pvpEffect;
    static inline engine::Ref<engine::Node> UIbackButton;
    static inline engine::Ref<engine::Node> UIreloadButton;

    // Its windows and offers, while they exist.
    static inline engine::Ref<engine::Node> pauseForm;
    static inline engine::Ref<engine::Node> lastChance;
    static inline engine::Ref<engine::Node> additionalTime;
    static inline engine::Ref<engine::Node> gameOver;
    static inline engine::Ref<engine::Node> rewardForm;
    static inline engine::Ref<engine::Node> superSpeedUpMenu;
    static inline engine::Ref<engine::Node> superMegnetoMenu;
    static inline engine::Ref<engine::Node> superSkinMenu;
    static inline engine::Ref<engine::Node> superBoosterCurrent;

    // The holes.
    static inline HoleTable<int> scores;
    static inline HoleTable<int> enemiesKills;
    static inline HoleTable<int> enemiesLevels;
    static inline HoleTable<bool> enemiesImmortal;
    static inline std::vector<engine::Ref<Enemy>> enemies;
    /// The bots' base speeds, and the factor on all of them.
    static inline std::vector<float> enemiesSpeed;
    static inline float enemiesSpeedKoef = 1;
    static inline int playerLevel = 0;
    static inline int actualPlayerLevel = 0;
    static inline int clonesCount = 0;

    // The objects.
    /// In ascending order of level.
    static inline FoodRecords foodModels;
    /// Every swallowing counts, also that of a respawned object.
    static inline int deadFood = 0;
    static inline int collectedObjectsPerLastSecondAmount = 0;
    static inline int totalLocationScores = 0;
    static inline float percent = 0;
    static inline float previousPercent = 0;
    /// Seconds on the match clock.
    static inline float roundTime = 0;

    // Coins.
    static inline int localZints = 0;
    static inline int dzenZints = 0;
    static inline int tempAdditionalZints = 0;
    static inline int additionalZintsCount = 0;

    // Boosters.
    static inline int additionalBoostersCount = 0;
    static inline int additionalBoostersAbilityCount = 0;
    /// The kind that drops in this match, once it is chosen.
    static inline BoosterType additionalBooster{};
    static inline bool isChoseBoosterType = false;
    static inline bool isShowingSuperBooster = false;
    /// The task checks keep and clear these two.
    static inline std::vector<BoosterType> usableBustersOnGame;
    static inline engine::OrderedMap<BoosterType, int> usedBoosters;
};

}  // namespace nebrix
