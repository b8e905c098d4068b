#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/data/record.h"

namespace nebrix {

enum class BoosterType : uint8_t;

/// An index into the skin catalogue.
using OrderElement = int;

struct DebugSettings {
    /// Keeps the developer panel, and the log's informative lines.
    bool isTestToolsEnabled = false;
    bool isFpsCounterEnabled = false;
    bool isDebugLogManagerEnabled = false;
    bool isInfiniteSpins = false;

    void Describe(engine::Fields& fields);
};

/// Times are in minutes.
struct GiftSettings {
    int iapGiftTime = 25;
    /// The shop's gifts in one cycle, and how many of them need no advertisement.
    int iapGiftCount = 3;
    int iapGiftFreeCount = 1;
    int mapGiftTime = 35;
    int rouletteTime = 60;

    void Describe(engine::Fields& fields);
    void AfterLoad() const;
};

/// The general tuning of the game.
class AdditionalSettingsContainer final : public engine::Record {
public:
    static AdditionalSettingsContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    /// In seconds: what the boot stored from the remote configuration.
    int AdditionalTimeBonus() const;
    int MagnetoTimeBonus() const;
    int SpeedTimeBonus() const;
    int AutoplayTimeBonus() const;
    void SetAdditionalTimeBonus(int seconds) const;
    void SetMagnetoTimeBonus(int seconds) const;
    void SetSpeedTimeBonus(int seconds) const;
    void SetAutoplayTimeBonus(int seconds) const;

    /// "0_1_2" for three skins, whatever their order.
    std::string GetDefaultSkinViewOrderRemote() const;

    /// Tints a booster pick-up that a skin ability granted.
    engine::Color additionalBoosterColorAbility;
    /// The player's line on the scoreboard.
    engine::Color onFirstPlacePlayerColor;
    engine::Color onOtherPlacesPlayerColor;
    DebugSettings debug;
    GiftSettings gift;

    /// Seconds left on a match timer when it starts to tick.
    int timeLastToPlaySoundTicks = 10;
    /// Bounds of the seconds for which a bot chases the player; the upper one is excluded.
    int waitStopEatPlayerMin = 8;
    int waitStopEatPlayerMax = 15;
    int additionalZintJumpPower = 100;
    /// The skin speed at which the speed booster adds nothing more.
    float globalSpeedLimit = 14;
    float enemiesRotationSpeed = 5;
    std::string defaultName = "NEBRIX";
    std::vector<std::string> enemiesName;

    /// Ignores the remote order of skins.
    bool isLocalSkinsOrder = false;
    /// Every index of the skin catalogue, once.
    std::vector<OrderElement> skinsViewOrder;

    /// Seconds. These four are the defaults of the remote values; read them through the operations above.
    int additionalTimeBonus = 30;
    int magnetoTimeBonus = 60;
    int speedTimeBonus = 20;
    int autoplayTimeBonus = 500;
    /// How often a super booster may be taken in one run of the program; no limit for a kind that is left out.
    engine::OrderedMap<BoosterType, int> maxUseSuperBoosterAmount;
    /// Seconds for which an offer stays, the share of the match before the first, and seconds between offers.
    float superBoostersDeleteTimer = 10;
    float superBoostersFirstShowPercent = 0.3f;
    float superBoostersShowDeley = 20;

    /// What the store knows the game by.
    std::string applicationId = "org.nebrix.game";
    std::string rateUsText = "If you like our game, please rate it";
    int rateUsScoreToShow = 3;
    int starterIapMinutesToReward = 3;
    int starterIapMinutesOfReward = 30;
    int starterIapDaysToNextReward = 1;
    int secondsBetweenADS = 30;
    /// The VIP promo opens by itself once the player is past each of these two points of the story.
    int firstShowVIPLocationID = 1;
    int firstShowVIPLevelID = 3;
    int secondShowVIPLocationID = 3;
    int secondShowVIPLevelID = 3;

    /// Milliseconds, as are all that follow.
    int vibroRouletteSpinning = 30;
    int vibroSmallReward = 150;
    int vibroBigReward = 250;
    int vibroSettingsVibroEnable = 50;
    int vibroEatEnemy = 80;
    int vibroSkinLevelUp = 200;
    int vibroStartLevel = 40;
    int vibroAdditionalBooster = 200;
    int vibroHoleLevelUp = 40;
    int vibroWinLevel = 300;
};

}  // namespace nebrix
