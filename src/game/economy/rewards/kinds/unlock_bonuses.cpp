// Rewards that open or raise something, and the two that give nothing.

#include "game/economy/rewards/kinds/unlock_bonuses.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/economy/rewards/kinds/amount_bonus.h"
#include "game/progression/store/maps_data_base.h"
#include "game/services/online/gpgs_controller.h"
#include "game/skins/skins_data_base.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using App = ApplicationController;

// Saves first and reports second. The pairs are taken by value so that they can be moved on into
// the report.
void SaveAndReport(EventData pairs) {
    GPGS_Controller::Save();
    BonusExtension::Report("Bonus", std::move(pairs));
}

/// For a prize that can be won only once.
void RemoveFromRoulette(const std::string& name) {
    // Compares node names, not addresses, so a claimed copy finds the design card that has the
    // same name.
    const auto isNamed = [&](const BaseBonus* prize) { return prize->node().name() == name; };
    // The prize list loses its first match alone, while the strip loses every copy. A card drawn
    // once with three copies gives up one entry here and three below.
    if (const auto first = std::ranges::find_if(App::bonusTypes, isNamed); first != App::bonusTypes.end()) {
        App::bonusTypes.erase(first);
    }
    std::erase_if(App::bonusFullList, isNamed);
}

class EmptyBonus final : public BaseBonus {
public:
    void GetBonus() override {}
};

/// Nothing keeps experience, so this grants none.
class BonusAddExp final : public AmountBonus {
public:
    void GetBonus() override {
        SaveAndReport({{"Name", node().name()}});
        Messenger::Broadcast(GameEvents::UpdateExp);
    }
};

}  // namespace

ENGINE_COMPONENT(EmptyBonus);
ENGINE_COMPONENT(BonusAddExp);
ENGINE_COMPONENT(BonusAddSkinLevel);
ENGINE_COMPONENT(BonusOpenSkin);
ENGINE_COMPONENT(BonusAddSkinLocation);

void BonusAddSkinLevel::Describe(engine::Fields& fields) {
    BaseBonus::Describe(fields);
    fields.Required("skinID", _skinID).Range(0);
}

engine::Sprite BonusAddSkinLevel::sprite() const {
    return App::skinsData().skin(_skinID).preview;
}

void BonusAddSkinLevel::GetBonus() {
    // Held by reference, so NextLevel changes the stored skin that SaveData then writes. The
    // report comes after the raise and therefore carries the new level.
    BaseSkin& skin = App::skinsData().skin(_skinID);
    skin.NextLevel();
    App::skinsData().SaveData();
    SaveAndReport({{"Name", skin.name}, {"Level", skin.level}});
    RemoveFromRoulette(node().name());
}

void BonusOpenSkin::Describe(engine::Fields& fields) {
    NamedBonus::Describe(fields);
    fields.Required("skinId", _skinId).Range(0);
}

engine::Sprite BonusOpenSkin::sprite() const {
    return App::skinsData().skin(_skinId).preview;
}

// NamedBonus::OnCreate prints this term, and RewardPreview asks for it on the design data, so it
// may not rely on anything set up in a copy.
std::string BonusOpenSkin::term() const {
    return App::skinsData().skin(_skinId).GetSkinNameTerm();
}

void BonusOpenSkin::GetBonus() {
    App::skinsData().OpenSkin(_skinId);
}

void BonusAddSkinLocation::Describe(engine::Fields& fields) {
    NamedBonus::Describe(fields);
    fields.Required("bonusName", _bonusName);
    fields.Required("locationName", _locationName);
}

engine::Sprite BonusAddSkinLocation::sprite() const {
    return MapsDataBase::data().GetMap(mapId()).ico;
}

std::string BonusAddSkinLocation::term() const {
    // Joins a fixed prefix to the map's own key: a `sceneLocalizeName` of `Harbor` gives
    // `Locations/Harbor`. The unlock popup builds its term the same way.
    return "Locations/" + MapsDataBase::data().GetMap(mapId()).sceneLocalizeName;
}

void BonusAddSkinLocation::GetBonus() {
    // The mark and the opened location both come before SaveAndReport, so that the save it makes
    // follows the two changes.
    platform::Prefs().SetInt(_bonusName, 1);
    MapsDataBase::OpenPurchasedLocation(mapId());
    SaveAndReport({{"Name", node().name()}});
    RemoveFromRoulette(node().name());
}

}  // namespace nebrix
