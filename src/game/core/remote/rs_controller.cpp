/*
 * Supplies the values that can be tuned remotely, and falls back to in-app defaults while the
 * service is not ready or when a number is unacceptable. RSRemoteDoInit hands the defaults to the
 * service, and its callback switches the RSController getters over to the service;
 * RemoteFetchDataProcess then brings in newer values. RSPrefs adds a copy in the preferences, so
 * that a value fetched in one run still holds in a later run without a fetch.
 */
#include "game/core/remote/rs_controller.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/base/time.h"
#include "engine/data/asset.h"
#include "engine/data/data_files.h"
#include "engine/host/application.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/economy/energy/energy_settings_container.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"

namespace nebrix {
namespace {

using platform::Prefs;
using platform::RemoteConfig;
using Keys = RemoteKeysContainer;

/// Whether the service of this run has taken the defaults.
bool& IsInitialized() {
    static engine::UntilShutdown<bool> initialized;
    return initialized.Get();
}

/// The in-app defaults that no other catalogue supplies.
struct RemoteDefaults final : engine::Record {
    void Describe(engine::Fields& fields) override { fields.Required("values", values); }

    engine::OrderedMap<std::string, std::string> values;
};

ENGINE_RECORD(RemoteDefaults);

RemoteConfig::Values BuildDefaults() {
    const auto& listed = engine::LoadAsset<RemoteDefaults>("RemoteDefaults").values;
    RemoteConfig::Values values(listed.begin(), listed.end());
    const auto add = [&](std::string_view key, const engine::FormatArgument& value) {
        // emplace leaves an existing entry alone, so a key listed in RemoteDefaults wins over the
        // catalogues below.
        values.emplace(key, engine::ToText(value));
    };

    const auto& settings = AdditionalSettingsContainer::LoadFromResources();
    add(Keys::additionalTimeBonus, settings.additionalTimeBonus);
    add(Keys::magnetoTimeBonus, settings.magnetoTimeBonus);
    add(Keys::speedTimeBonus, settings.speedTimeBonus);
    add(Keys::autoplayTimeBonus, settings.autoplayTimeBonus);
    add(Keys::delayBetweenADS, settings.secondsBetweenADS);
    add(Keys::skinsViewOrder, settings.GetDefaultSkinViewOrderRemote());

    const auto& energy = EnergySettingsContainer::LoadFromResources();
    add(Keys::energyIsOldUsers, energy.enableOnOldUsers);
    add(Keys::energyFillTime, energy.minutesToReset);
    add(Keys::energyMaxFillPriceStars, energy.priceResetAllStars);

    const auto& tutorial = TutorialModesContainer::LoadFromResources();
    add(Keys::tutorialEnabledState, tutorial.defaultIsEnableTutorial);
    add(Keys::tutorialLocationID, tutorial.defaultLocationDataId);
    add(Keys::tutorialModesOrder, tutorial.GetActualModesOrderRemoteDefault());
    return values;
}

const RemoteConfig::Values& DefaultValues() {
    static engine::DataCache<RemoteConfig::Values> values;
    return values.Get(BuildDefaults);
}

// The view points into the cached map, which is why RSGetRemoteString copies it. A key without a
// default gives an empty view, which the getters turn into 0 or false.
std::string_view DefaultOf(std::string_view key) {
    const auto found = DefaultValues().find(key);
    return found == DefaultValues().end() ? std::string_view() : found->second;
}

bool IsAccepted(const RemoteKey& key, double value) {
    return RSController::IsInRange(key, value, DefaultOf(key).empty() ? "0" : DefaultOf(key));
}

/// Once for each text, since some keys are read at every match.
void WarnOnce(const std::string& text) {
    static engine::UntilShutdown<std::set<std::string>> warned;
    // The whole text is compared, so a second bad value of the same key is still reported.
    if (warned.Get().insert(text).second) engine::Log::Warning("{}", text);
}

/// A fetched text may be of any length; the log keeps its start.
std::string Shortened(std::string_view text) {
    constexpr size_t kMostShown = 80;
    return text.size() <= kMostShown ? std::string(text) : fmt::format("{}...", text.substr(0, kMostShown));
}

// Before the service is ready the getters return defaults, and copying one then would overwrite a
// value fetched in an earlier run. So an existing copy is replaced only after a successful fetch.
bool IsCacheStale(std::string_view key) {
    return !Prefs().HasKey(key) ||
           (IsInitialized() && RemoteConfig::lastFetchStatus() == platform::FetchStatus::Success);
}

}  // namespace

void RSController::RSRemoteDoInit() {
    RemoteConfig::SetDefaults(DefaultValues(), [] {
        engine::Log::Info("RemoteConfig configured and ready!");
        engine::Log::Info("RemoteConfig fetch status: {0}", engine::EnumName(RemoteConfig::lastFetchStatus()));
        IsInitialized() = true;
    });
}

bool RSController::isRemoteInitialized() {
    return IsInitialized();
}

void RSController::RemoteFetchDataProcess() {
    engine::Log::Info("Fetching data...");
    RemoteConfig::Fetch([](platform::FetchStatus status) {
        // After any other status the values in force stay as they are.
        if (status != platform::FetchStatus::Success) return;
        RemoteConfig::Activate();
        engine::Log::Info("Remote data loaded and ready (last fetch time {0}).", engine::Clock::Now().ToString());
    });
}

std::string RSController::RSGetRemoteString(const RemoteKey& key) {
    return IsInitialized() ? RemoteConfig::GetString(key) : std::string(DefaultOf(key));
}

int RSController::RSGetRemoteInt(const RemoteKey& key) {
    if (IsInitialized()) {
        const int64_t value = RemoteConfig::GetInt64(key);
        // A key without limits accepts 3000000000, which does not fit an int; the second check
        // catches it before the cast and the default is used.
        if (IsAccepted(key, static_cast<double>(value)) && std::in_range<int>(value)) return static_cast<int>(value);
    }
    return engine::ParseInt(DefaultOf(key)).value_or(0);
}

float RSController::RSGetRemoteFloat(const RemoteKey& key) {
    if (IsInitialized()) {
        const double value = RemoteConfig::GetDouble(key);
        // NaN fails the range check. Infinity and 1e300 pass it for a key without limits, but are
        // beyond what a float holds, so they give the default.
        if (IsAccepted(key, value) && std::abs(value) <= std::numeric_limits<float>::max())
            return static_cast<float>(value);
    }
    return engine::ParseFloat(DefaultOf(key)).value_or(0);
}

bool RSController::RSGetRemoteBool(const RemoteKey& key) {
    // The service reads its own flags; a default counts as true in just these two spellings.
    return IsInitialized() ? RemoteConfig::GetBool(key) : DefaultOf(key) == "True" || DefaultOf(key) == "true";
}

// Only judges and reports: the kept text goes into the warning, and the caller must itself use
// that value. The part says which piece of a compound value is meant, such as one time in a list,
// and is empty for a single number.
bool RSController::IsInRange(const RemoteKey& key, double value, std::string_view kept, std::string_view part) {
    if (key.Accepts(value)) return true;
    const std::string named = part.empty() ? fmt::format("'{}'", key.name) : fmt::format("'{}' ({})", key.name, part);
    WarnOnce(fmt::format("The remote value {} of {} is outside {} to {}; the game keeps {}", value, named, key.min,
                         key.max, kept));
    return false;
}

// For texts that no numeric range can judge. The problem follows the key's name in the sentence,
// so it starts with a verb, as the results of FindOrderProblem do.
void RSController::WarnOfValue(const RemoteKey& key, std::string_view value, std::string_view problem,
                               std::string_view kept) {
    WarnOnce(
        fmt::format("The remote value '{}' of '{}' {}; the game keeps {}", Shortened(value), key.name, problem, kept));
}

// Accepts distinct ids from 0 to count - 1 in any order, and does not ask for all of them. With a
// count of 3, the ids 2 and 0 pass, 0 and 3 fail because there is no 3, and 1 and 1 fail as a
// repeat.
std::optional<std::string> RSController::FindOrderProblem(std::span<const std::string> ids, int count,
                                                          std::string_view what) {
    // A negative count would turn into a huge size. With none, the range check below refuses every
    // number before the vector is indexed.
    std::vector<bool> seen(static_cast<size_t>(std::max(count, 0)));
    for (const std::string& text : ids) {
        const std::optional<int> id = engine::ParseInt(text);
        if (!id) return fmt::format("holds '{}', which is no {}", Shortened(text), what);
        if (*id < 0 || *id >= count) return fmt::format("names no {} {}", what, *id);
        if (seen[static_cast<size_t>(*id)]) return fmt::format("names {} {} twice", what, *id);
        seen[static_cast<size_t>(*id)] = true;
    }
    return std::nullopt;
}

int RSPrefs::GetInt(const RemoteKey& key) {
    const int remote = RSController::RSGetRemoteInt(key);
    // A stored copy is checked too, since it may lie outside the range the key has now. For
    // shadowsAngle, limited to 0 to 90, a stored 120 with a remote 45 is reported, replaced and
    // returned as 45.
    if (IsCacheStale(key) || !RSController::IsInRange(key, Prefs().GetInt(key, remote), engine::ToText(remote))) {
        Prefs().SetInt(key, remote);
    }
    return Prefs().GetInt(key, remote);
}

// Texts have no range, so a stored copy is returned unchecked, and whoever parses it must judge
// its content.
std::string RSPrefs::GetString(const RemoteKey& key) {
    const std::string remote = RSController::RSGetRemoteString(key);
    if (IsCacheStale(key)) Prefs().SetString(key, remote);
    return Prefs().GetString(key, remote);
}

}  // namespace nebrix
