#include "game/ui/badges/new_item_badges.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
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
    void Describe(engine::Fields& fields) override {
        fields.Operation("ReSetAnim", this, &AlarmAnimController::ReSetAnim);
    }

    static void SetAnimState(int state) {
        if (_animator) _animator->SetInteger(kState, state);
    }

    void ReSetAnim() {
        if (_animator->GetInteger(kState) == 0) _animator->SetTrigger("Reshow");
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

    NewItemAlarm alarm() const { return {node().name(), node().child(node().childCount() - 1)}; }
    bool CanBeNew() const { return node().name() != "Soon" && node().name() != "Violet"; }

private:
    void Seen() { CheckNewItems::OnItemSeen(node().name()); }
};
ENGINE_COMPONENT(CheckCustomSkin);

class CheckNewSkins final : public CheckNewItems {
public:
    CheckNewSkins() : CheckNewItems(2, 0.3f) {}

private:
    std::vector<NewItemAlarm> Alarms() override {
        if (!std::exchange(_isReverseFix, true)) {
            for (CheckCustomSkin* skin : engine::World::FindAll<CheckCustomSkin>()) _skins.emplace_back(skin);
        }
        std::vector<NewItemAlarm> alarms;
        for (const engine::Ref<CheckCustomSkin>& skin : _skins) {
            if (!skin) continue;
            if (skin->CanBeNew()) {
                alarms.push_back(skin->alarm());
            } else {
                skin->alarm().alarmObject->SetActive(false);
            }
        }
        return alarms;
    }

    bool _isReverseFix = false;
    std::vector<engine::Ref<CheckCustomSkin>> _skins;
};
ENGINE_COMPONENT(CheckNewSkins);

/// An icon that stays away once a preference is 1.
class NewIcoDeleter final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("parameter", _parameter); }

private:
    void OnStart() override {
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
    if (alarmObject && Prefs().HasKey(AlarmKey(nameItem))) return true;
    Prefs().SetBool(AlarmKey(nameItem), Prefs().GetInt(nameItem) != 1);
    return false;
}

bool NewItemAlarm::CheckAlarm() const {
    return Prefs().GetBool(AlarmKey(nameItem)) && Prefs().GetInt(nameItem) == 1;
}

void CheckNewItems::DisableItemAlarm(std::string_view nameItem) {
    Prefs().SetBool(AlarmKey(nameItem), false);
}

void CheckNewItems::OnItemSeen(std::string_view nameItem) {
    DisableItemAlarm(nameItem);
    for (CheckNewItems* check : engine::World::FindAll<CheckNewItems>()) check->FindNewItems();
}

void CheckNewItems::Describe(engine::Fields& fields) {
    fields.Required("alarmObject", _alarmObject);
}

void CheckNewItems::OnStart() {
    _isStarted = true;
    StartRoutine(FindAfterFirstFrame());
}

void CheckNewItems::OnEnable() {
    if (_isStarted) StartRoutine(FindAfterFirstFrame());
}

void CheckNewItems::FindNewItems() {
    const int selectedState = MenuState::menuState ? MenuState::menuState->selectedState : 0;
    bool isAnyNew = false;
    for (const NewItemAlarm& item : Alarms()) {
        const bool isNew = item.CheckKey() && item.CheckAlarm();
        isAnyNew = isAnyNew || isNew;
        if (!isNew || selectedState == 1) item.alarmObject->SetActive(isNew);
    }
    if (selectedState == 1 && isAnyNew) AlarmAnimController::SetAnimState(_animState);
    if (selectedState != 0) return;

    if (isAnyNew) {
        _alarmObject->SetActive(true);
    } else {
        StartRoutine(HideSummary());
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

engine::Routine CheckNewItems::FindAfterFirstFrame() {
    co_await engine::EndOfFrame();
    FindNewItems();
}

engine::Routine CheckNewItems::HideSummary() {
    co_await engine::Seconds(_hideDelay);
    _alarmObject->SetActive(false);
}

}  // namespace nebrix
