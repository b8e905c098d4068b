/*
 * Gives the features that read and write the same preferences one shared constant for each key, so
 * that they cannot drift apart in spelling. It only holds names; types, defaults and checks are
 * left to the code that uses them. A constant and its text may differ: RouletteTime stands for
 * BonusSpinTime and MeetAccepted for MeetAccepted_V2, so look for a stored value by its text. A
 * constant can be renamed freely, but a new text leaves the old value behind under the old key.
 */
#pragma once

#include <string_view>

namespace nebrix {

/// The keys of the encrypted preferences that several features share. Saves depend on their spelling.
struct PlayerPrefsController {
    // Settings.
    static constexpr std::string_view Joystick = "isJoystick";
    // The text starts with a small letter, as those of Joystick and Vibro do, while
    // IsBoostersRight has a capital. Copy the text exactly.
    static constexpr std::string_view Sounds = "isSounds";
    static constexpr std::string_view Vibro = "isVibro";
    static constexpr std::string_view IsBoostersRight = "IsBoostersRight";
    static constexpr std::string_view IsPortraitOrientation = "IsPortraitOrientation";
    static constexpr std::string_view PlayerName = "PlayerName";

    // What the player has.
    static constexpr std::string_view Zints = "Zints";
    static constexpr std::string_view HardMoney = "HardMoney";
    static constexpr std::string_view CurrentLocation = "CurrentLocation";
    static constexpr std::string_view CurrentSkin = "CurrentSkin";
    static constexpr std::string_view ActiveBoosters = "ActiveBoosters";
    static constexpr std::string_view IsNoAds = "IsNoAds";

    // Records and counters.
    static constexpr std::string_view BestPercent = "BestPercent";
    static constexpr std::string_view BestScores = "BestScores";
    static constexpr std::string_view BestPlace = "BestPlace";
    static constexpr std::string_view BestKills = "BestKills";
    static constexpr std::string_view BestTime = "BestTime";
    // An entry of its own beside BestScores, so writing one record leaves the other as it was.
    static constexpr std::string_view SuperBestScores = "SuperBestScores";
    static constexpr std::string_view FullGamesCount = "FullGamesCount";
    static constexpr std::string_view WinsCount = "WinsCount";
    static constexpr std::string_view TotalKillsCount = "TotalKillsCount";
    static constexpr std::string_view TotalTasksCount = "TotalTasksCount";
    static constexpr std::string_view ResetsCount = "ResetsCount";

    // Things that happen once.
    static constexpr std::string_view IsShowComix = "IsShowComix";
    static constexpr std::string_view IsLoadedFirstAds = "IsLoadedFirstAds";
    static constexpr std::string_view IsLogined = "IsLogined";
    static constexpr std::string_view IsGotInsta = "IsGotInsta";
    static constexpr std::string_view IsFirstSpined = "IsFirstSpined";
    static constexpr std::string_view IsSkippedAds = "IsSkippedAds";
    static constexpr std::string_view IsNeedSkipAds = "IsNeedSkipAds";
    static constexpr std::string_view IsUsedBooster = "IsUsedBooster";
    static constexpr std::string_view IsFirstSuperboosterUsed = "IsFirstSuperboosterUsed";
    static constexpr std::string_view IsFirstGiftUsed = "IsFirstGiftUsed";
    static constexpr std::string_view IsRated = "IsRated";
    static constexpr std::string_view IsRateUsShowed = "IsRateUsShowed";

    // Warning marks.
    static constexpr std::string_view IsShowInstaWarning = "IsShowInstaWarning";
    static constexpr std::string_view IsSkinsWarningIcoMap = "IsSkinsWarningIcoMap";
    // One word apart from the key above, yet a separate entry: clearing one mark does not clear
    // the other.
    static constexpr std::string_view IsNewSkinsWarningIcoMap = "IsNewSkinsWarningIcoMap";
    static constexpr std::string_view IsShowLocationWarningIco = "IsShowLocationWarningIco";

    // Dates.
    static constexpr std::string_view RouletteTime = "BonusSpinTime";
    static constexpr std::string_view GiftTime = "GiftTime";
    static constexpr std::string_view RateUsShowDate = "RateUsShowDate";

    // Copies of remote values.
    static constexpr std::string_view IsAdaptiveGameCamera = "IsAdaptiveGameCamera";
    // The remote key is spelled shadowsAngle, with a small first letter, and RSPrefs stores its
    // copy under that remote spelling. This constant is therefore a different text from the one
    // RSPrefs uses.
    static constexpr std::string_view ShadowsAngle = "ShadowsAngle";
    static constexpr std::string_view FirstGameFoodRespawnTime = "FirstGameFoodRespawnTime";
    static constexpr std::string_view FirstGameLevelTime = "FirstGameLevelTime";
    // From here to autoplayTimeBonus the texts equal the names in RemoteKeysContainer. RSPrefs
    // uses a remote key's name as the preference key, so a copy it makes of one of these is found
    // under the constant here.
    static constexpr std::string_view additionalTimeBonus = "additionalTimeBonus";
    static constexpr std::string_view magnetoTimeBonus = "magnetoTimeBonus";
    static constexpr std::string_view speedTimeBonus = "speedTimeBonus";
    static constexpr std::string_view autoplayTimeBonus = "autoplayTimeBonus";

    // Consent and age.
    static constexpr std::string_view MeetAccepted = "MeetAccepted_V2";
    static constexpr std::string_view AdContentRating = "AdContentRating";
    static constexpr std::string_view ForChildDirectedTreatment = "ForChildDirectedTreatment";
    static constexpr std::string_view UserAge = "UserAge";

    // Followed by a level's number: 1 when the offer is due there, 2 once it was shown.
    static constexpr std::string_view SpecialOfferStatus = "SpecialOfferStatus";
    // A prefix like the one above, for another offer. Neither text begins with the other, so the
    // two offers' entries for one level cannot collide, and marking one as shown leaves the other
    // due.
    static constexpr std::string_view SpecialOfferNoAdsStatus = "SpecialOfferNoAdsStatus";
    static constexpr std::string_view RateUsStatus = "RateUsStatus";
    static constexpr std::string_view InstaStatus = "InstaStatus";
};

}  // namespace nebrix
