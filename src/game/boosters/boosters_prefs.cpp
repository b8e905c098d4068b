/*
 * Turns the unlock records and the chosen list into text under two preference keys, and back
 * again. The records become a small XML tree that is read whole or not at all, while the chosen
 * kinds are names joined by underscores. Each pair of methods shares its key and format, so a
 * change to one side needs the same change to the other.
 */
#include "game/boosters/boosters_prefs.h"

#include <fmt/format.h>

#include "engine/base/xml.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using engine::XmlElement;
using platform::Prefs;

constexpr std::string_view kRecordsKey = "BoostersDataBase";
/// A kind is one byte.
constexpr int kMostRecords = 256;

std::string RecordName(int index) {
    return fmt::format("Booster_{}", index);
}

}  // namespace

std::optional<std::vector<BoosterData>> BoostersPrefs::TryLoadData() {
    const auto root = XmlElement::Parse(Prefs().GetString(kRecordsKey));
    const auto count = root ? root->Int("count") : std::nullopt;
    // A count of 0 passes and gives an empty list, which callers can tell apart from the missing
    // result of a failed read.
    if (!count || *count < 0 || *count > kMostRecords) return std::nullopt;

    std::vector<BoosterData> records;
    for (int i = 0; i < *count; ++i) {
        const XmlElement* record = root->Child(RecordName(i));
        if (!record) return std::nullopt;
        const auto isOpen = record->Int("is_open");
        const auto isNeedWarning = record->Int("is_need_warning");
        if (!isOpen || !isNeedWarning) return std::nullopt;
        records.push_back({static_cast<BoosterType>(i), *isOpen == 1, *isNeedWarning == 1});
    }
    return records;
}

void BoostersPrefs::SaveData(const std::vector<BoosterData>& records) {
    XmlElement root{"Boosters"};
    root.Set("count", records.size());
    for (const BoosterData& record : records) {
        // The kind is stored only in the element's name, and loading looks for the names 0 to
        // count - 1. Records of kinds 0 and 2 would write a count of 2 without a Booster_1, and
        // the next load would return nothing.
        root.children.push_back({RecordName(static_cast<int>(record.boosterType))});
        root.children.back().Set("is_open", int{record.isOpen}).Set("is_need_warning", int{record.isNeedWarning});
    }
    Prefs().SetString(kRecordsKey, root.ToString());
}

std::vector<BoosterType> BoostersPrefs::LoadChosen() {
    std::vector<BoosterType> chosen;
    for (const std::string& name : engine::Split(Prefs().GetString(PlayerPrefsController::ActiveBoosters), '_')) {
        if (const auto type = engine::ParseEnum<BoosterType>(name)) chosen.push_back(*type);
    }
    return chosen;
}

void BoostersPrefs::SaveChosen(const std::vector<BoosterType>& chosen) {
    std::string names;
    // The underscore is the separator on loading too, so a kind's name must not contain one.
    for (const BoosterType type : chosen) names += (names.empty() ? "" : "_") + engine::EnumName(type);
    Prefs().SetString(PlayerPrefsController::ActiveBoosters, names);
}

}  // namespace nebrix
