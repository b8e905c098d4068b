#pragma once

#include <string>

#include "game/services/ads/game_ads.h"

// The steps of the boot that concern no scene object. MainSettings puts them in order.
namespace nebrix::boot {

/// First-run defaults, the remote time bonuses, and the current location's design data.
void FullDataUpdate(const std::string& defaultSkin);
/// `koef` of `maxTaskCount`, rounded, and then cut down to a multiple of 5.
int GoalResetTasks(float koef, int maxTaskCount);
/// A player who comes from before boosters were unlocked by stars keeps them all.
void LoadBoosters(bool isUpgrade);
void StartAds(const GameADS::Config& units);
/// Loads the skins, and selects the level that the menus open on.
void LoadSkinsAndLocationData();
void ConvertLegacySkins(bool isUpgrade);
void ResetNotifications();

/// Until the first match, the consent and the choice of orientation are all behind the player.
bool IsFirstGame();
void SkipLegacyConversions();
/// Has neither chosen a booster nor played freely.
bool IsBrandNewPlayer();
void GiveStartingBoosters();
/// Marks the staged tutorial of older versions as done, the first roulette spin with it.
void SkipTutorial();

}  // namespace nebrix::boot
