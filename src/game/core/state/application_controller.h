#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace nebrix {

class AdditionalSettingsContainer;
class BackButtonController;
class BaseBonus;
class BonusContainer;
class BoostersContainer;
class GameController;
class PrefabsContainer;
class RateUsShower;
class SkinsButtonHintController;
class SkinsDataBase;
class SoundsContainer;
class TopBarView;
enum class BoosterType : uint8_t;
enum class Locations : uint8_t;
enum class TopBarState : uint8_t;

/// Which screen is in front.
enum class SystemButtonStatus {
    Settings,
    Locations,
    Skins,
    IAP,
    Pregame,
    Game,
    Win,
    Exit,
    Reload,
    Start,
    RateUs,
    None
};

/// What belongs to the running application rather than to one scene or match.
struct ApplicationController {
    // Design data, loaded on first use.
    static AdditionalSettingsContainer& settingsContainer();
    static PrefabsContainer& prefabs();
    static SoundsContainer& soundsController();
    static BoostersContainer& boostersContainer();
    static BonusContainer& bonusContainer();
    static SkinsDataBase& skinsData();

    // The current play.
    /// The design data of the current location, with the mode applied to it. Set by the boot and the router.
    static inline engine::Ref<GameController> gameController;
    static inline Locations currentLocation{};
    static inline bool isLargeLocation = false;
    /// The build index of the level scene that is loading or being played.
    static inline int sceneIndex = 0;
    static inline std::string currentSkin;
    static inline bool isWin = false;
    static inline bool isTie = false;
    /// Free play.
    static inline bool isDzen = false;
    static inline bool isAutoPlayGame = false;
    /// How often each super booster was taken since the program started.
    static inline engine::OrderedMap<BoosterType, int> usedSuperBooster;

    // The interface. Each part puts itself here.
    static BackButtonController& backButton();
    static inline SystemButtonStatus backButtonStatus = SystemButtonStatus::Start;
    static inline engine::Ref<engine::Node> mainCanvas;
    static inline engine::Ref<engine::Node> uiCanvas;
    static inline engine::Ref<engine::Node> overlayCanvas;
    static inline engine::Ref<engine::Node> topBarCanvas;
    static inline engine::Ref<TopBarView> topBar;
    /// Where flying coins, and flying currency of each kind, land.
    static inline engine::Ref<engine::Node> zintIco;
    static inline engine::OrderedMap<TopBarState, engine::Ref<engine::Node>> countMoneyTargets;
    static inline engine::Ref<engine::Node> rateForm;
    static inline engine::Ref<RateUsShower> rateUsShower;
    static inline engine::Ref<engine::Node> noInternetMessage;
    static inline engine::Ref<SkinsButtonHintController> skinsButtonHintController;
    /// The music of the menus.
    static inline engine::Ref<engine::AudioSource> backMusic;

    // Progress and rewards.
    /// The share, and the number, of completed tasks at which all tasks may be refreshed.
    static inline float resetTasksKoef = 0;
    static inline int goalResetTasks = 0;
    /// Multiply the coins of the timed gift and of the shop's gift.
    static inline float giftKoef = 1;
    static inline float iapGiftKoef = 1;
    /// The roulette's prizes, which stay in the design data.
    static inline std::vector<const BaseBonus*> bonusTypes;
    static inline std::vector<const BaseBonus*> bonusFullList;
};

}  // namespace nebrix
