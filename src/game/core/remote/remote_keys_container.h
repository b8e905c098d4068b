#pragma once

#include <limits>
#include <string_view>

namespace nebrix {

/// A key of the remote configuration, and for a number the values that the game accepts: one outside them reads as
/// the in-app default, as one that is no number does.
struct RemoteKey {
    std::string_view name;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();

    constexpr operator std::string_view() const { return name; }
    /// False for NaN.
    constexpr bool Accepts(double value) const { return value >= min && value <= max; }
};

/// The keys of the remote configuration. Their in-app defaults are in data/catalogues/RemoteDefaults.yaml.
struct RemoteKeysContainer {
    /// Coins, gems and prices that the top bar and the price buttons show whole.
    static constexpr double kMaxAmount = 999'999;
    static constexpr double kMaxBoosters = 999;
    /// What a match's clock shows, minutes and seconds.
    static constexpr double kMaxMatchSeconds = 99 * 60 + 59;
    static constexpr double kSecondsInADay = 24 * 60 * 60;
    static constexpr double kMinutesInADay = 24 * 60;
    static constexpr double kMinutesInAYear = 365 * kMinutesInADay;

    // A new player's start.
    static constexpr RemoteKey isDefaultJoystick{"isDefaultJoystick"};
    static constexpr RemoteKey isDefaultComix{"isDefaultComix"};
    static constexpr RemoteKey isDefaultVibro{"isDefaultVibro"};
    static constexpr RemoteKey isDefaultZints{"isDefaultZints", 0, kMaxAmount};
    static constexpr RemoteKey defaultHardMoneyCount{"defaultHardMoneyCount", 0, kMaxAmount};
    static constexpr RemoteKey defaultBoostersCount{"defaultBoostersCount", 0, kMaxBoosters};
    static constexpr RemoteKey isFirstReward{"isFirstReward"};
    static constexpr RemoteKey isFirstSuperboosterFree{"isFirstSuperboosterFree"};
    static constexpr RemoteKey isFirstGiftFree{"isFirstGiftFree"};
    static constexpr RemoteKey firstGameLevelTime{"firstGameLevelTime", 1, kMaxMatchSeconds};
    static constexpr RemoteKey firstGameFoodRespawnTime{"firstGameFoodRespawnTime", 0, kMaxMatchSeconds};
    static constexpr RemoteKey firstEnemiesDownSpeedKoef{"firstEnemiesDownSpeedKoef", 0.5, 1.5};
    static constexpr RemoteKey firstEnemiesUpSpeedKoef{"firstEnemiesUpSpeedKoef", 0.5, 1.5};

    // The tutorial.
    static constexpr RemoteKey tutorialEnabledState{"tutorialIsEnabledState"};
    /// The tutorial has one location.
    static constexpr RemoteKey tutorialLocationID{"tutorialLocationID", 0, 0};
    /// The five tutorial modes, each with its time in seconds; the range is each time's.
    static constexpr RemoteKey tutorialModesOrder{"tutorialModesOrderAndTime", 1, kMaxMatchSeconds};
    static constexpr RemoteKey tutorialEnemiesSpeedKoef{"tutorialEnemiesSpeedKoef", 0.5, 1};

    // Matches.
    static constexpr RemoteKey isAdaptiveGameCamera{"isAdaptiveGameCamera"};
    static constexpr RemoteKey shadowsAngle{"shadowsAngle", 0, 90};
    static constexpr RemoteKey isReplayButton{"isReplayButton"};
    static constexpr RemoteKey additionalTimeBonus{"additionalTimeBonus", 0, kMaxMatchSeconds};
    static constexpr RemoteKey magnetoTimeBonus{"magnetoTimeBonus", 0, kMaxMatchSeconds};
    static constexpr RemoteKey speedTimeBonus{"speedTimeBonus", 0, kMaxMatchSeconds};
    static constexpr RemoteKey autoplayTimeBonus{"autoplayTimeBonus", 0, kMaxMatchSeconds};

    // Progress.
    static constexpr RemoteKey resetTasksKoef{"resetTasksKoef", 0, 1};
    static constexpr RemoteKey locationsOrder{"locationsOrder"};
    static constexpr RemoteKey skinsViewOrder{"skinsViewOrder"};
    static constexpr RemoteKey isDailyRewardsEnabled{"isDailyRewardsEnabled"};

    // Energy.
    static constexpr RemoteKey isEnergyCoins{"isEnergyCoins"};
    static constexpr RemoteKey energyIsOldUsers{"energyIsOldUsers"};
    /// Minutes for one energy; its countdown shows no hours.
    static constexpr RemoteKey energyFillTime{"energyFillTime", 1, 59};
    static constexpr RemoteKey energyMaxFillPrice{"energyMaxFillPrice", 0, kMaxAmount};
    static constexpr RemoteKey energyMaxFillPriceHard{"energyMaxFillPriceHard", 0, kMaxAmount};
    static constexpr RemoteKey energyMaxFillPriceStars{"energyMaxFillPriceStars"};

    // Prices.
    /// A table of the locations' gem prices; the range is each price's.
    static constexpr RemoteKey unlockNextLocation{"unlockLocationPrice", 0, kMaxAmount};
    /// A PriceType, a set of the flags coins 1, gems 2 and advertisement 4: 2 is gems, anything else an advertisement.
    static constexpr RemoteKey additionalTimePriceType{"additionalTimePriceType", 0, 7};
    static constexpr RemoteKey additionalTimePriceHard{"additionalTimePriceHard", 0, kMaxAmount};
    static constexpr RemoteKey lastChancePriceType{"lastChancePriceType", 0, 7};
    static constexpr RemoteKey lastChancePriceHard{"lastChancePriceHard", 0, kMaxAmount};
    static constexpr RemoteKey thirdRouletteSpinPriceHard{"thirdRouletteSpinPriceHard", 0, kMaxAmount};
    static constexpr RemoteKey skipEventCooldownPrice{"skipEventCooldownPrice", 0, kMaxAmount};
    static constexpr RemoteKey discountIco{"discountIco", 0, 99};

    // Advertisements.
    /// Where interstitials show: at the end of a match, at the start of the next, or on the results.
    static constexpr RemoteKey interMode{"interMode", 0, 2};
    static constexpr RemoteKey delayBetweenADS{"interFrequency", 0, kSecondsInADay};
    static constexpr RemoteKey isSkipFirstInter{"isSkipFirstInter"};
    static constexpr RemoteKey isInterstitialEnabledInTutorialLocation{"isInterstitialEnabledInTutorialLocation"};
    static constexpr RemoteKey interstitalID{"interstitial_ID"};
    static constexpr RemoteKey interstitalIDKids{"interstitial_ID_Kids"};
    static constexpr RemoteKey rewardID{"reward_ID"};
    static constexpr RemoteKey rewardIDKids{"reward_ID_Kids"};

    // Links and prompts.
    static constexpr RemoteKey pravicyLink{"pravicyLink"};
    static constexpr RemoteKey instaLink{"instaLink"};
    static constexpr RemoteKey isNeedShowInstagramButton{"isNeedShowInstagramButton"};
    static constexpr RemoteKey instagramSubscribingRewardCount{"instagramSubscribingRewardCount", 0, kMaxAmount};
    static constexpr RemoteKey facebookLink{"facebookLink"};
    static constexpr RemoteKey isFacebookButton{"isFacebookButton"};
    /// The promoted application counted from 1, or 99 for any.
    static constexpr RemoteKey crossId{"crossAppId", 0, 99};
    static constexpr RemoteKey crossExcludeIds{"crossRandomExcludeAppIds"};
    static constexpr RemoteKey rateUsShowAfterLevels{"rateUsShowAfterLevels"};
    /// Minutes, whatever the name says.
    static constexpr RemoteKey rateUsFrecHours{"rateUsFrecHours", 0, kMinutesInAYear};
};

}  // namespace nebrix
