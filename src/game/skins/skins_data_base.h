#pragma once

#include <string>
#include <vector>

#include "game/skins/base_skin.h"

namespace nebrix {

/// The one catalogue of skins, with what the player owns and wears. A skin's id is its index in `data`.
/// Whoever changes a skin or the selection directly calls SaveData.
class SkinsDataBase final : public engine::Record {
public:
    static constexpr int kNoSkin = 250;

    static SkinsDataBase& LoadFromResources();

    void Describe(engine::Fields& fields) override;
    void AfterLoad() override;

    /// Throws for an id outside the catalogue.
    BaseSkin& skin(int skinId) { return data.at(static_cast<size_t>(skinId)); }
    BaseSkin& currentSkin() { return skin(selectedSkin); }
    int skinsCount() const { return static_cast<int>(data.size()); }
    int GetOpenedCount() const;

    void LoadData();
    void SaveData();

    /// Also selects it.
    void OpenSkin(int skinId);
    /// At its last level.
    void OpenSkinWithLevel(int skinId);
    void CloseSkin(int skinId);
    /// Offers for sale, and announces, every skin whose stars are reached.
    void CheckStarsToUnlockSkins();
    void OpenSkinInLocation(int locationOrderId);
    /// The first skin of that location that stars have yet to unlock, or kNoSkin.
    int GetSkinInLocation(int locationOrderId) const;
    std::string GetLocationTerm(int skinId);
    void CheckSkinsUnlockAchievements();

    /// Moves the levels of a save from before abilities onto today's plain levels, once.
    void UpgradeSkinsFromLegacy();
    void OnLegacySkinsUpgraded();

    int selectedSkin = 0;
    std::vector<BaseSkin> data;
    /// Divide the extra-coin chance, with and without the reward booster.
    float rewardWithBoosterCoefficient = 70;
    float rewardWithoutBoosterCoefficient = 70;
    /// The online achievement of each skin name.
    engine::OrderedMap<std::string, std::string> achievementIds;

private:
    void CheckPreviousSave();
    void SaveSkin(int skinId);
    void OfferForSale(int skinId);
};

/// The stored marks of the menus for new and upgradable skins.
class SkinsHintsPrefs {
public:
    static bool LoadCardHintActive(int skinId, bool ifNeverStored = false);
    static void SaveCardHintActive(int skinId, bool active);
    static bool LoadNewSkinActive();
    static void SaveNewSkinActive(bool active);
    static bool LoadLvlUpSkinActive();
    static void SaveLvlUpSkinActive(bool active);
};

}  // namespace nebrix
