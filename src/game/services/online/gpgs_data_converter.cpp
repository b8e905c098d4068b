/*
 * Writes a stored int as a text entry and reads such text back into the preferences, choosing the
 * setter by the entry's type letter.
 */
#include "game/services/online/gpgs_data_converter.h"

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

using platform::Prefs;

/// A place is better the lower it is.
constexpr int kNoPlace = 999;

// A value that does not parse as its letter demands matches no branch, and nothing is stored.
void StoreEntry(const std::string& type, const std::string& key, const std::string& value) {
    if (type == "S") {
        Prefs().SetString(key, value);
    } else if (const auto whole = engine::ParseInt(value); type == "I" && whole) {
        Prefs().SetInt(key, *whole);
        engine::Log::Info("{} ****** {}", key, *whole);
    } else if (const auto number = engine::ParseFloat(value); type == "F" && number) {
        Prefs().SetFloat(key, *number);
    }
}

}  // namespace

std::string GPGS_DataConverter::ConcatVariable(std::string_view type, std::string_view name) {
    // A name that merely contains the BestPlace key counts as a place too; when unset it gives
    // 999, the worst, where other values give 0.
    const bool isPlace = name.find(PlayerPrefsController::BestPlace) != name.npos;
    return fmt::format("{}|{}|{};", type, name, Prefs().GetInt(name, isPlace ? kNoPlace : 0));
}

void GPGS_DataConverter::ReadConvert(std::string_view data) {
    for (const std::string& entry : engine::Split(data, ';')) {
        const std::vector<std::string> fields = engine::Split(entry, '|');
        if (fields.size() >= 3) StoreEntry(fields[0], fields[1], fields[2]);
    }
}

}  // namespace nebrix
