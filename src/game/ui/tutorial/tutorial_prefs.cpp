/*
 * Keeps the tutorial's progress in the platform's preferences: plain flags under fixed keys, task
 * flags under keys built from level and task, and the checkpoint as one XML string. Saving and
 * loading the checkpoint share the attribute names and the kStoredSets table, so both sides agree
 * on the format. Loading is all or nothing: a failed check gives nullopt, not a half-filled
 * TutorialData.
 */
#include "game/ui/tutorial/tutorial_prefs.h"

#include "engine/base/xml.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::XmlElement;
using platform::Prefs;

// These strings are the names under which values already lie in storage. After a rename the old
// value is no longer found, and the flag reads as false.
constexpr std::string_view kEnabled = "TutorialIsEnabledByThisUser";
constexpr std::string_view kComplete = "tutorialCompletedState";
constexpr std::string_view kLocationSelected = "TutorialIsLocationSelected";
constexpr std::string_view kEventsEnabled = "TutorialIsEventsEnabled";
constexpr std::string_view kPopUpsEnabled = "TutorialIsPopUpEnabled";
constexpr std::string_view kData = "TutorialDataPrefs";
constexpr std::string_view kTaskComplete = "TutorialTaskIsComplete";
constexpr std::string_view kTaskRewardCollected = "TutorialTaskIsRewardCollected";

constexpr const char* kStageAttribute = "LastStageId";
constexpr const char* kLevelAttribute = "CurrentLevelId";
constexpr const char* kCountAttribute = "ObjectsTypeCount";

// Pairs an element name with a member pointer, so that one loop can save the sets and another load
// them. A set that is not listed, such as pressedButton, comes back empty. A new row makes
// checkpoints saved before it unreadable, because ReadSet fails on an absent element.
constexpr std::pair<const char*, TutorialObjectSet TutorialData::*> kStoredSets[] = {
    {"HintObjectType", &TutorialData::hintObject},
    {"ConditionalHintObjectType", &TutorialData::conditionalHintObject},
    {"DisabledObjectType", &TutorialData::disabledObjects},
    {"TutorialPopUpsToOpen", &TutorialData::popups},
    {"TutorialWarnings", &TutorialData::warnings},
};

// Level 1 and task 2 give a key that ends in _1_2. The separator between the numbers keeps level
// 1, task 12 apart from level 11, task 2.
std::string GetKey(std::string_view prefix, int level, int task) {
    return engine::Format("{0}_{1}_{2}", prefix, level, task);
}

std::string ItemAttribute(int index) {
    return engine::Format("{0}_{1}", "TutorialObjectType", index);
}

// A set of two members is written as a count of 2 and the attributes TutorialObjectType_0 and
// TutorialObjectType_1. An empty set still writes its count of 0, which ReadSet needs to tell it
// from a missing one.
XmlElement WriteSet(const char* name, const TutorialObjectSet& set) {
    XmlElement element{name};
    element.Set(kCountAttribute, set.members().size());
    int index = 0;
    for (const TutorialObject member : set.members()) element.Set(ItemAttribute(index++), static_cast<int>(member));
    return element;
}

bool ReadSet(const XmlElement* element, TutorialObjectSet& set) {
    // A missing element and a missing count both become -1, which skips the loop and fails at the
    // end. A count of 0 skips the loop too, but succeeds with an empty set.
    const int count = element ? element->Int(kCountAttribute).value_or(-1) : -1;
    for (int index = 0; index < count; ++index) {
        const std::optional<int> member = element->Int(ItemAttribute(index));
        // The count must be matched in full: with a count of 3 and only items 0 and 1 present,
        // index 2 fails the whole set.
        if (!member) return false;
        set.Add(static_cast<TutorialObject>(*member));
    }
    return count >= 0;
}

}  // namespace

// Tells a choice that was never stored from a stored false, which LoadTutorialEnabled alone cannot
// do.
bool TutorialPrefs::HasTutorialEnabled() {
    return Prefs().HasKey(kEnabled);
}

bool TutorialPrefs::LoadTutorialEnabled() {
    return Prefs().GetBool(kEnabled);
}

void TutorialPrefs::SaveTutorialEnabled(bool enabled) {
    Prefs().SetBool(kEnabled, enabled);
}

bool TutorialPrefs::LoadIsTutorialComplete() {
    return Prefs().GetBool(kComplete);
}

void TutorialPrefs::SaveIsTutorialComplete(bool complete) {
    Prefs().SetBool(kComplete, complete);
}

bool TutorialPrefs::LoadIsTutorialLocationSelected() {
    return Prefs().GetBool(kLocationSelected);
}

void TutorialPrefs::SaveIsTutorialLocationSelected(bool selected) {
    Prefs().SetBool(kLocationSelected, selected);
}

bool TutorialPrefs::LoadIsEventsEnabled() {
    return Prefs().GetBool(kEventsEnabled);
}

void TutorialPrefs::SaveIsEventsEnabled(bool enabled) {
    Prefs().SetBool(kEventsEnabled, enabled);
}

bool TutorialPrefs::LoadIsPopUpsEnabled() {
    return Prefs().GetBool(kPopUpsEnabled);
}

void TutorialPrefs::SaveIsPopUpsEnabled(bool enabled) {
    Prefs().SetBool(kPopUpsEnabled, enabled);
}

bool TutorialPrefs::LoadTutorialTaskIsComplete(int level, int task) {
    return Prefs().GetBool(GetKey(kTaskComplete, level, task));
}

void TutorialPrefs::SaveTutorialTaskIsComplete(int level, int task, bool complete) {
    Prefs().SetBool(GetKey(kTaskComplete, level, task), complete);
}

bool TutorialPrefs::LoadTutorialTaskIsRewardCollected(int level, int task) {
    return Prefs().GetBool(GetKey(kTaskRewardCollected, level, task));
}

void TutorialPrefs::SaveTutorialTaskIsRewardCollected(int level, int task, bool collected) {
    Prefs().SetBool(GetKey(kTaskRewardCollected, level, task), collected);
}

std::optional<TutorialData> TutorialPrefs::TryLoadTutorialData() {
    const std::optional<XmlElement> root = XmlElement::Parse(Prefs().GetString(kData));
    if (!root) return std::nullopt;

    TutorialData data;
    // An absent number becomes -1, so the range check below rejects missing and negative values
    // alike. With LEVELS_COUNT at 2, levels 0 and 1 pass. The stage has no upper limit here.
    data.lastStage = root->Int(kStageAttribute).value_or(-1);
    data.currentLevelId = root->Int(kLevelAttribute).value_or(-1);
    if (data.lastStage < 0 || data.currentLevelId < 0 || data.currentLevelId >= TutorialData::LEVELS_COUNT)
        return std::nullopt;
    for (const auto& [name, set] : kStoredSets) {
        if (!ReadSet(root->Child(name), data.*set)) return std::nullopt;
    }
    return data;
}

void TutorialPrefs::SaveData(const TutorialData& data) {
    XmlElement root{"TutorialDataRoot"};
    root.Set(kStageAttribute, data.lastStage).Set(kLevelAttribute, data.currentLevelId);
    for (const auto& [name, set] : kStoredSets) root.children.push_back(WriteSet(name, data.*set));
    // One write replaces the whole checkpoint, so the stage, the level and the sets in it come
    // from the same save.
    Prefs().SetString(kData, root.ToString());
}

}  // namespace nebrix
