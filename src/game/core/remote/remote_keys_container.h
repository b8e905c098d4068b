#pragma once

#include <string_view>

namespace nebrix {

/// The keys of the remote configuration. Their in-app defaults are in data/catalogues/RemoteDefaults.yaml.
struct RemoteKeysContainer {
    // A new player's start.
    static constexpr std::string_view isDefaultJoystick = "isDefaultJoystick";
    static constexpr std::string_view isDefaultComix = "isDefaultComix";
    static constexpr std::string_view isDefaultVibro = "isDefaultVibro";
    static constexpr std::string_view isDefaultZints = "isDefaultZints";
    static constexpr std::string_view defaultHardMoneyCount = "defaultHardMoneyCount";
    static constexpr std::string_view defaultBoostersCount = "defaultBoostersCount";
    static constexpr std::string_view isFirstReward = "isFirstReward";
    static constexpr std::string_view isFirstSuperboosterFree = "isFirstSuperboosterFree";
    static constexpr std::string_view isFirstGiftFree = "isFirstGiftFree";
    static constexpr std::string_view firstGameLevelTime = "firstGameLevelTime";
    static constexpr std::string_view firstGameFoodRespawnTime = "firstGameFoodRespawnTime";
    static constexpr std::string_view firstEnemiesDownSpeedKoef = "firstEnemiesDownSpeedKoef";
    static constexpr std::string_view firstEnemiesUpSpeedKoef = "firstEnemiesUpSpeedKoef";

    // The tutorial.
    static constexpr std::string_view tutorialEnabledState = "tutorialIsEnabledState";
    static constexpr std::string_view tutorialLocationID = "tutorialLocationID";
    static constexpr std::string_view tutorialModesOrder = "tutorialModesOrderAndTime";
    static constexpr std::string_view tutorialEnemiesSpeedKoef = "tutorialEnemiesSpeedKoef";

    // Matches.
    static constexpr std::string_view isAdaptiveGameCamera = "isAdaptiveGameCamera";
    static constexpr std::string_view shadowsAngle = "shadowsAngle";
    static constexpr std::string_view isReplayButton = "isReplayButton";
    static constexpr std::string_view additionalTimeBonus = "additionalTimeBonus";
    static constexpr std::string_view magnetoTimeBonus = "magnetoTimeBonus";
    static constexpr std::string_view speedTimeBonus = "speedTimeBonus";
    static constexpr std::string_view autoplayTimeBonus = "autoplayTimeBonus";

    // Progress.
    static constexpr std::string_view resetTasksKoef = "resetTasksKoef";
    static constexpr std::string_view locationsOrder = "locationsOrder";
    static constexpr std::string_view skinsViewOrder = "skinsViewOrder";
    static constexpr std::string_view isDailyRewardsEnabled = "isDailyRewardsEnabled";

    // Energy.
    static constexpr std::string_view isEnergyCoins = "isEnergyCoins";
    static constexpr std::string_view energyIsOldUsers = "energyIsOldUsers";
    static constexpr std::string_view energyFillTime = "energyFillTime";
    static constexpr std::string_view energyMaxFillPrice = "energyMaxFillPrice";
    static constexpr std::string_view energyMaxFillPriceHard = "energyMaxFillPriceHard";
    static constexpr std::string_view energyMaxFillPriceStars = "energyMaxFillPriceStars";

    // Prices.
    static constexpr std::string_view unlockNextLocation = "unlockLocationPrice";
    static constexpr std::string_view additionalTimePriceType = "additionalTimePriceType";
    static constexpr std::string_view additionalTimePriceHard = "additionalTimePriceHard";
    static constexpr std::string_view lastChancePriceType = "lastChancePriceType";
    static constexpr std::string_view lastChancePriceHard = "lastChancePriceHard";
    static constexpr std::string_view thirdRouletteSpinPriceHard = "thirdRouletteSpinPriceHard";
    static constexpr std::string_view skipEventCooldownPrice = "skipEventCooldownPrice";
    static constexpr std::string_view discountIco = "discountIco";

    // Advertisements.
    static constexpr std::string_view interMode = "interMode";
    static constexpr std::string_view delayBetweenADS = "interFrequency";
    static constexpr std::string_view isSkipFirstInter = "isSkipFirstInter";
    static constexpr std::string_view isInterstitialEnabledInTutorialLocation =
        "isInterstitialEnabledInTutorialLocation";
    static constexpr std::string_view interstitalID = "interstitial_ID";
    static constexpr std::string_view interstitalIDKids = "interstitial_ID_Kids";
    static constexpr std::string_view rewardID = "reward_ID";
    static constexpr std::string_view rewardIDKids = "reward_ID_Kids";

    // Links and prompts.
    static constexpr std::string_view pravicyLink = "pravicyLink";
    static constexpr std::string_view instaLink = "instaLink";
    static constexpr std::string_view isNeedShowInstagramButton = "isNeedShowInstagramButton";
    static constexpr std::string_view instagramSubscribingRewardCount = "instagramSubscribingRewardCount";
    static constexpr std::string_view facebookLink = "facebookLink";
    static constexpr std::string_view isFacebookButton = "isFacebookButton";
    static constexpr std::string_view crossId = "crossAppId";
    static constexpr std::string_view crossExcludeIds = "crossRandomExcludeAppIds";
    static constexpr std::string_view rateUsShowAfterLevels = "rateUsShowAfterLevels";
    static constexpr std::string_view rateUsFrecHours = "rateUsFrecHours";
};

}  // namespace nebrix
