/*
 * Decides which locations and skins count as newly available, and shows that on their own badges
 * and on a summary badge. The state lives in preferences: an item's own key is 1 once it is
 * available, and its "Alarm_" key remembers whether it was still to come at the first look.
 * FindNewItems reads both keys for each entry that the virtual Alarms lists, then acts by the menu
 * state: 1 lights the items' badges, 0 settles the summary. Looks start at the end of a frame when
 * a check starts or is enabled again, and at once through FindAllNewItems.
 */
#include "game/ui/badges/new_item_badges.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "game/core/state/application_controller.h"
#include "game/progression/store/maps_data_base.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/menus/menu_state.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

std::string AlarmKey(std::string_view nameItem) {
    return "Alarm_" + std::string(nameItem);
}

/// Lets the badges steer the animated marker on its node.
class AlarmAnimController final : public engine::Component {
public:
    static void SetAnimState(int state) {
        // The animator is shared and set only when a marker is created, so a call without one does
        // nothing.
        if (_animator) _animator->SetInteger(kState, state);
    }

    /// Pops the marker back in, once the menu's own page shows again.
    static void ReSetAnim() {
        // Only a marker already back in state 0 is popped. SelectMenuState therefore runs the
        // checks first, as they are what resets the state from 1 or 2.
        if (_animator && _animator->GetInteger(kState) == 0) _animator->SetTrigger("Reshow");
    }

private:
    static constexpr std::string_view kState = "MenuState";

    void OnCreate() override { _animator = node().Require<engine::Animator>(); }

    static inline engine::Ref<engine::Animator> _animator;
};
ENGINE_COMPONENT(AlarmAnimController);

/// Marks a "new" ribbon, and does nothing else.
class NewController final : public engine::Component {};
ENGINE_COMPONENT(NewController);

/// Marks a skin's button, which is named after the skin and has its badge as its last child.
class CheckCustomSkin final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("Seen", this, &CheckCustomSkin::Seen); }

    // The button needs at least one child, because the badge is found at the child count minus
    // one.
    NewItemAlarm alarm() const { return {node().name(), node().child(node().childCount() - 1)}; }
    static bool CanBeNew(std::string_view name) { return name != "Soon" && name != "Violet"; }

private:
    void Seen() { CheckNewItems::OnItemSeen(node().name()); }
};
ENGINE_COMPONENT(CheckCustomSkin);

/// Every skin of the catalogue, with the badge of its button once the skins screen has made it.
class CheckNewSkins final : public CheckNewItems {
public:
    CheckNewSkins() : CheckNewItems(2, 0.3f) {}

private:
    std::vector<NewItemAlarm> Alarms() override {
        // The exchange returns the old flag and sets it, so the catalogue's names are read on the
        // first look only and reused afterwards.
        if (!std::exchange(_isReverseFix, true)) {
            SkinsDataBase& skins = ApplicationController::skinsData();
            for (int skinId = 0; skinId < skins.skinsCount(); ++skinId) _names.push_back(skins.skin(skinId).name);
        }
        std::vector<NewItemAlarm> alarms;
        for (const std::string& name : _names) {
            if (CheckCustomSkin::CanBeNew(name)) alarms.push_back({name, {}});
        }
        // Inactive buttons are searched too, so a hidden screen's badges stay in step. A skin
        // without a button keeps an empty badge and still counts for the summary.
        for (CheckCustomSkin* button : engine::World::FindAll<CheckCustomSkin>(engine::Search::IncludeInactive)) {
            const NewItemAlarm alarm = button->alarm();
            const auto item = std::ranges::find(alarms, alarm.nameItem, &NewItemAlarm::nameItem);
            if (item != alarms.end()) {
                item->alarmObject = alarm.alarmObject;
            } else {
                // A button whose name is not in the list, such as "Soon", never reaches
                // FindNewItems, so its badge is switched off here.
                alarm.alarmObject->SetActive(false);
            }
        }
        return alarms;
    }

    bool _isReverseFix = false;
    std::vector<std::string> _names;
};
ENGINE_COMPONENT(CheckNewSkins);

/// An icon that stays away once a preference is 1.
class NewIcoDeleter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("parameter", _parameter); }

private:
    void OnStart() override {
        // Read once at the start: a preference that turns 1 later does not hide an icon already
        // showing.
        if (Prefs().GetInt(_parameter) == 1) node().SetActive(false);
    }

    std::string _parameter;
};
ENGINE_COMPONENT(NewIcoDeleter);

}  // namespace

ENGINE_COMPONENT(CheckNewLocations);

void NewItemAlarm::Describe(engine::Fields& fields) {
    fields.Required("nameItem", nameItem);
    fields.Required("alarmObject", alarmObject);
}

bool NewItemAlarm::CheckKey() const {
    // An item whose card is not made yet still counts, for the summary on the map: what was noted is kept.
    if (Prefs().HasKey(AlarmKey(nameItem))) return true;
    // An item at 0 on the first look stores true, and becomes new once its preference turns 1. An
    // item already at 1 stores false, so what the player had from the beginning is never
    // announced.
    Prefs().SetBool(AlarmKey(nameItem), Prefs().GetInt(nameItem) != 1);
    return false;
}

bool NewItemAlarm::CheckAlarm() const {
    return Prefs().GetBool(AlarmKey(nameItem)) && Prefs().GetInt(nameItem) == 1;
}

void CheckNewItems::DisableItemAlarm(std::string_view nameItem) {
    // The key is set to false, not deleted: CheckKey would take a missing key for a first look and
    // could note the item afresh.
    Prefs().SetBool(AlarmKey(nameItem), false);
}

void CheckNewItems::OnItemSeen(std::string_view nameItem) {
    // The alarm has to be cleared before the look, or the look would still find the item new.
    DisableItemAlarm(nameItem);
    FindAllNewItems();
}

void CheckNewItems::FindAllNewItems() {
    for (CheckNewItems* check : engine::World::FindAll<CheckNewItems>()) check->FindNewItems();
}

void CheckNewItems::SelectMenuState(int state) {
    if (!MenuState::menuState) return;
    MenuState::menuState->selectedState = state;
    FindAllNewItems();
    if (state == 0) AlarmAnimController::ReSetAnim();
}

void CheckNewItems::Describe(engine::Fields& fields) {
    fields.Required("alarmObject", _alarmObject);
}

void CheckNewItems::OnStart() {
    _isStarted = true;
    StartRoutine(FindAfterFirstFrame());
}

void CheckNewItems::OnEnable() {
    // An enable before OnStart is ignored, so the first look is not started twice.
    if (_isStarted) StartRoutine(FindAfterFirstFrame());
}

void CheckNewItems::FindNewItems() {
    const int selectedState = MenuState::menuState ? MenuState::menuState->selectedState : 0;
    bool isAnyNew = false;
    for (const NewItemAlarm& item : Alarms()) {
        // CheckKey must come first, since it writes the key that CheckAlarm reads. It runs for
        // every item, even after one was found new, so that each gets its first note.
        const bool isNew = item.CheckKey() && item.CheckAlarm();
        isAnyNew = isAnyNew || isNew;
        if (!isNew) {
            if (item.alarmObject) item.alarmObject->SetActive(false);
        } else if (selectedState == 1 && item.alarmObject) {
            item.alarmObject->SetActive(true);
            AlarmAnimController::SetAnimState(_animState);
        }
    }
    if (selectedState != 0) return;

    // A hide still waiting from an earlier look would otherwise take away a summary that this look
    // shows.
    _hideSummary.Stop();
    if (isAnyNew) {
        _alarmObject->SetActive(true);
        onSummaryChanged.Emit();
    } else {
        _hideSummary = StartRoutine(HideSummary());
    }
    AlarmAnimController::SetAnimState(0);
}

CheckNewLocations* CheckNewLocations::checkNewLocations() {
    return engine::World::Find<CheckNewLocations>(engine::Search::IncludeInactive);
}

void CheckNewLocations::Describe(engine::Fields& fields) {
    CheckNewItems::Describe(fields);
    fields.Optional("alarms", _alarms);
}

void CheckNewLocations::AddAlarm(NewItemAlarm alarm) {
    const auto item = std::ranges::find(_alarms, alarm.nameItem, &NewItemAlarm::nameItem);
    if (item != _alarms.end()) {
        // A card made again under the same name replaces its badge instead of adding a second
        // entry. The new badge is only set at the next look.
        item->alarmObject = alarm.alarmObject;
    } else {
        _alarms.push_back(std::move(alarm));
    }
}

std::vector<NewItemAlarm> CheckNewLocations::Alarms() {
    std::vector<NewItemAlarm> alarms = _alarms;
    // Only what the story's saved progress holds: a scene of its own may have no catalogue loaded.
    const int count = std::min(MapsDataBase::data().actualMapCount, MapsDataBase::mapsCount());
    // The smaller count keeps mapId valid in both tables: with 5 saved maps and 3 in the
    // catalogue, only 0 to 2 are visited.
    for (int mapId = 0; mapId < count; ++mapId) {
        if (MapsDataBase::data().GetMap(mapId).cardType != LocationsCardsDisplayType::Common) continue;
        std::string name(engine::EnumName(MapsDataBase::GetMap(mapId).locationType));
        // Entries that already carry a badge win. The rest are added without one, so an unopened
        // screen can still raise the summary.
        if (std::ranges::find(alarms, name, &NewItemAlarm::nameItem) == alarms.end()) alarms.push_back({name, {}});
    }
    return alarms;
}

engine::Routine CheckNewItems::FindAfterFirstFrame() {
    // Badges handed to AddAlarm earlier in the same frame are in the list by the time of the look.
    co_await engine::EndOfFrame();
    FindNewItems();
}

engine::Routine CheckNewItems::HideSummary() {
    co_await engine::Seconds(_hideDelay);
    _alarmObject->SetActive(false);
    // Emitted after the node changes, so a listener that asks IsSummaryShown gets the new answer.
    onSummaryChanged.Emit();
}

}  // namespace nebrix
