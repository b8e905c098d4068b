/*
 * Grants the shop's products and tells whether the player has bought, owns or has earned them. A
 * pack calls Purchase on the products it carries with markAsPurchased false, so their content
 * opens without purchase keys of their own. While granting, handlers note gems, boosters and
 * content in the PurchaseGrant being recorded, which a refund goes by later. Notes that depend on
 * what the player already had are made before anything is opened. Withdraw takes content back,
 * while ForgetPurchase deletes only the keys that record the purchase.
 */
#include "game/services/shop/products/buy_handlers.h"

#include "engine/base/text_format.h"
#include "game/boosters/booster_type.h"
#include "game/boosters/boosters_controller.h"
#include "game/core/audio/audio_system.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/economy/calendar/daily_log_in_checker.h"
#include "game/economy/currencies/money.h"
#include "game/economy/energy/game_energy.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/ads/game_ads.h"
#include "game/services/online/gpgs_controller.h"
#include "game/services/shop/products/purchase_grant.h"
#include "game/skins/skins_data_base.h"
#include "game/skins/ui/skins_button_hint_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

constexpr std::string_view kNoAdsPurchased = "NoAdsPurchasedNew";
/// The product that packs and the VIP package carry.
constexpr std::string_view kPlainNoAds = "NoAds";

class BuyHardMoneyHandler final : public BuyHandler {
public:
    void Describe(engine::Fields& fields) override {
        BuyHandler::Describe(fields);
        fields.Required("moneyCount", _moneyCount).Range(1);
    }

private:
    bool Grant(bool) override {
        Money::hardMoney().Add(_moneyCount);
        PurchaseGrant::NoteGems(_moneyCount);
        return true;
    }

    int _moneyCount = 0;
};

/// The same number of each of several kinds.
class BuyBoostersHandler final : public BuyHandler {
public:
    void Describe(engine::Fields& fields) override {
        BuyHandler::Describe(fields);
        fields.Required("types", _types);
        fields.Required("count", _count).Range(1);
    }

private:
    bool Grant(bool) override {
        for (const BoosterType type : _types) {
            // A kind that only purchases keep open is this one's too, should they be taken back.
            if (!BoostersController::IsBoosterOpened(type) || IsHeldByPurchase(type)) PurchaseGrant::NoteUnlocked(type);
            // Opening comes after the check above, which would otherwise find the kind already
            // open and could miss that this purchase unlocked it.
            BoostersController::OpenBoughtBooster(type);
            BoostersController::AddBooster(type, _count);
            PurchaseGrant::NoteBoosters(type, _count);
        }
        return true;
    }

    std::vector<BoosterType> _types;
    int _count = 0;
};

// GameEnergy itself holds the state, so there is no purchase key: markAsPurchased is ignored and
// ForgetPurchase keeps its empty default.
class BuyUnlimitedEnergyHandler final : public BuyHandler {
    bool IsPurchased() const override { return !GameEnergy::IsEnable(); }
    void Withdraw() override { GameEnergy::ConfiscateUnlimited(); }
    std::vector<std::string> OlderContent() const override { return {name()}; }

    bool Grant(bool) override {
        // A second purchase grants nothing. Past this check the content is known to be new, so it
        // is noted directly, without NoteGiven.
        if (IsPurchased()) return false;
        PurchaseGrant::NoteContent(name());
        GameEnergy::BuyUnlimited();
        GPGS_Controller::Save();
        return true;
    }
};

}  // namespace

ENGINE_RECORD_AS(BuyHardMoneyHandler, "BuyGems");
ENGINE_RECORD_AS(BuyBoostersHandler, "BuyBoosters");
ENGINE_RECORD_AS(BuyUnlimitedEnergyHandler, "BuyUnlimitedEnergy");
ENGINE_RECORD_AS(BuyLocationHandler, "BuyLocation");
ENGINE_RECORD_AS(BuySkinHandler, "BuySkin");
ENGINE_RECORD_AS(BuyNoADSHandler, "BuyNoAds");
ENGINE_RECORD_AS(BuyPackHandler, "BuyPack");

void BuyContentHandler::Describe(engine::Fields& fields) {
    BuyHandler::Describe(fields);
    fields.Required("id", _id).Range(0);
    fields.Required("prefsName", _prefsName);
}

bool BuyContentHandler::IsPurchased() const {
    // With the pattern "SkinPurchased{0}" and id 3 the key is "SkinPurchased3". The other key,
    // _prefsName, is written and deleted beside it but not read here.
    return Prefs().GetInt(engine::Format(_keyPattern, _id)) == 1;
}

// The shared end of a location's or skin's grant. It saves, so callers open the content first.
// Inside a pack markAsPurchased is false and the keys stay untouched, but the save, the sound and
// the broadcast still happen.
void BuyContentHandler::FinishGrant(bool markAsPurchased) const {
    if (markAsPurchased) {
        Prefs().SetInt(_prefsName, 1);
        Prefs().SetInt(engine::Format(_keyPattern, _id), 1);
    }
    GPGS_Controller::Save();
    AudioSystem::Play(AudioSystem::ui().buyZints);
    Messenger::Broadcast(GameEvents::IAPResizeContent, 1);
}

std::vector<std::string> BuyContentHandler::OlderContent() const {
    return {name()};
}

// Deletes the two keys that FinishGrant writes and leaves the content itself open; closing it is
// the part of Withdraw.
void BuyContentHandler::ForgetPurchase() {
    Prefs().DeleteKey(_prefsName);
    Prefs().DeleteKey(engine::Format(_keyPattern, _id));
}

bool BuyLocationHandler::IsOwned() const {
    return MapsDataBase::GetMap(_id).isOpen.value();
}

bool BuyLocationHandler::IsEarned() const {
    // The calendar's day opens a single location, so it counts only when _id is that location's
    // slot; GetMapIndex turns the Locations value into a slot for the comparison.
    const bool isDinoDay = _id == MapsDataBase::GetMapIndex(Locations::Dino) && DailyLogInChecker::IsDinoDayReached();
    return MapsDataBase::IsReachedByPlay(_id) || Prefs().GetInt(engine::Format("BonusLocation{0}", _id)) == 1 ||
           isDinoDay;
}

bool BuyLocationHandler::Grant(bool markAsPurchased) {
    // NoteGiven has to see the location as it was before this purchase; once opened below, it
    // would look like one the player had already.
    NoteGiven();
    MapsDataBase::OpenPurchasedLocation(_id);
    FinishGrant(markAsPurchased);
    onPurchase.Emit(_id);
    return true;
}

void BuyLocationHandler::Withdraw() {
    MapsDataBase::CloseLocation(_id);
}

bool BuySkinHandler::IsOwned() const {
    return ApplicationController::skinsData().skin(_id).skinType == SkinType::Opened;
}

bool BuySkinHandler::Grant(bool markAsPurchased) {
    SkinsDataBase& skins = ApplicationController::skinsData();
    BaseSkin& skin = skins.skin(_id);
    NoteGiven();
    // Read before skinType becomes Opened below, since afterwards the skin would count as owned in
    // every case.
    const bool wasOwned = IsOwned();
    // If GetEvolveLevelId gives 5, a new skin starts at 4. An owned skin at 2 rises to 4 and 2
    // levels are noted; one at 6 stays at 6 and nothing is noted.
    const int levelBefore = skin.level;
    // One step short of its ability, unless the player has taken it further.
    skin.level = std::max(skin.GetEvolveLevelId() - 1, wasOwned ? skin.level : 0);
    // A skin that the player had already keeps through a refund, which takes back only these levels.
    if (wasOwned && skin.level > levelBefore) PurchaseGrant::NoteSkinLevels(name(), skin.level - levelBefore);
    skin.skinType = SkinType::Opened;
    skins.SaveData();

    SkinsHintsPrefs::SaveNewSkinActive(true);
    SkinsHintsPrefs::SaveCardHintActive(_id, true);
    SkinsButtonHintController::UpdateRegistered();
    Messenger::Broadcast(GameEvents::UpdateSkinsStatus, false);
    skins.CheckSkinsUnlockAchievements();
    FinishGrant(markAsPurchased);
    onPurchase.Emit(_id);
    return true;
}

bool BuySkinHandler::IsEarned() const {
    // Bought for coins, or owned in the older save.
    return Prefs().GetInt(ApplicationController::skinsData().skin(_id).name) == 1;
}

// Levels stop at 0: taking 4 from level 7 leaves 3, and from level 2 leaves 0. A skin that is not
// open is left alone.
void BuySkinHandler::TakeBackLevels(int levels) {
    SkinsDataBase& skins = ApplicationController::skinsData();
    BaseSkin& skin = skins.skin(_id);
    if (skin.skinType != SkinType::Opened) return;
    skin.level = std::max(skin.level - levels, 0);
    skins.SaveData();
    Messenger::Broadcast(GameEvents::UpdateSkinsStatus, false);
}

void BuySkinHandler::Withdraw() {
    SkinsDataBase& skins = ApplicationController::skinsData();
    // The player goes on in the skin that everyone owns.
    if (skins.selectedSkin == _id) skins.selectedSkin = 0;
    skins.CloseSkin(_id);
    Messenger::Broadcast(GameEvents::UpdateSkinsStatus, false);
}

void BuyNoADSHandler::Describe(engine::Fields& fields) {
    BuyHandler::Describe(fields);
    fields.Optional("hardReward", _hardReward).Range(0);
    fields.Required("hardCompensation", _hardCompensation).Range(0);
}

bool BuyNoADSHandler::IsPurchased() const {
    return Prefs().GetInt(kNoAdsPurchased) == 1;
}

// Wider than IsPurchased: freedom that came inside a pack writes no key, and only GameADS knows of
// it.
bool BuyNoADSHandler::IsOwned() const {
    return IsPurchased() || GameADS::isNoAds();
}

bool BuyNoADSHandler::Grant(bool markAsPurchased) {
    if (GameADS::isNoAds()) {
        // Given by a purchase that the store may take back, the freedom stays with this one.
        Named(kPlainNoAds).NoteGiven();
        Money::hardMoney().Add(_hardCompensation);
        PurchaseGrant::NoteGems(_hardCompensation);
        // False means that no new freedom was granted, yet any gems noted above still make
        // PurchaseLedger::Record book the purchase, so a refund can find them.
        return false;
    }
    if (markAsPurchased) {
        Prefs().SetInt(PlayerPrefsController::IsNoAds, 1);
        Prefs().SetInt(kNoAdsPurchased, 1);
    }
    // Noted under the plain product whichever one was bought, so that purchases of different
    // products giving this freedom are matched by one name.
    PurchaseGrant::NoteContent(std::string(kPlainNoAds));
    Money::hardMoney().Add(_hardReward);
    PurchaseGrant::NoteGems(_hardReward);
    GameADS::BuyNoADS();
    onOnBuyNoADS.Emit();
    return true;
}

std::vector<std::string> BuyNoADSHandler::OlderContent() const {
    return {std::string(kPlainNoAds)};
}

void BuyNoADSHandler::ForgetPurchase() {
    Prefs().DeleteKey(PlayerPrefsController::IsNoAds);
    Prefs().DeleteKey(kNoAdsPurchased);
}

void BuyNoADSHandler::Withdraw() {
    ForgetPurchase();
    GameADS::ReturnADS();
    onReturnADS.Emit();
}

void BuyPackHandler::Describe(engine::Fields& fields) {
    BuyHandler::Describe(fields);
    fields.Required("handlers", _handlers);
    fields.Optional("prefsName", _prefsName);
    fields.Optional("gems", _gems).Range(0);
    fields.Optional("gemsWithNoAds", _gemsWithNoAds).Range(0);
}

void BuyPackHandler::AfterLoad() {
    if (!_prefsName.empty()) return;
    _prefsName = productId();
    std::ranges::replace(_prefsName, '.', '_');
}

bool BuyPackHandler::IsPurchased() const {
    return Prefs().GetInt(_prefsName) == 1;
}

bool BuyPackHandler::IsOwned() const {
    return IsPurchased() ||
           std::ranges::all_of(_handlers, [](const std::string& name) { return Named(name).IsOwned(); });
}

bool BuyPackHandler::IncludesNoAds() const {
    // Tests whether a value was set, not its size: a _gemsWithNoAds of 0 still counts as present.
    return _gemsWithNoAds && !Named(kPlainNoAds).IsOwned();
}

int BuyPackHandler::GemCount() const {
    // The dereference relies on IncludesNoAds being true only when _gemsWithNoAds holds a value.
    return IncludesNoAds() ? *_gemsWithNoAds : _gems;
}

bool BuyPackHandler::Grant(bool markAsPurchased) {
    // With _gems at 50 and _gemsWithNoAds at 30, a player who still sees advertisements gets 30
    // gems and the freedom, and one already free of them gets 50. The gems come first, because
    // granting the freedom turns IncludesNoAds false and GemCount would then answer 50.
    Money::hardMoney().Add(GemCount());
    PurchaseGrant::NoteGems(GemCount());
    for (const std::string& name : _handlers) Named(name).Purchase(false);
    // Asked again after the loop, so if a product in _handlers has just given this freedom, it is
    // not granted a second time.
    if (IncludesNoAds()) Named(kPlainNoAds).Purchase(false);
    if (markAsPurchased) Prefs().SetInt(_prefsName, 1);
    return true;
}

std::vector<std::string> BuyPackHandler::OlderContent() const {
    return _handlers;
}

void BuyPackHandler::ForgetPurchase() {
    Prefs().DeleteKey(_prefsName);
}

}  // namespace nebrix
