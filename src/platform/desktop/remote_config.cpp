/*
 * Serves remote settings from a local YAML file in three stages: a fetch reads the file, Activate
 * makes the fetched values current and stores them, and the getters read them with the defaults
 * behind them. Fetched values therefore have no effect on the getters until Activate is called.
 * Values published by tools or tests are laid over the file at each fetch. The activated set is
 * read back from the service state when the shared state is first made, so it serves before any
 * fetch.
 */
#include "platform/remote_config.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/base/text_format.h"
#include "engine/base/workers.h"
#include "engine/base/xml.h"
#include "engine/data/data_node.h"
#include "engine/host/application.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

using Values = RemoteConfig::Values;

constexpr std::string_view kActivatedKey = "remote/activated";
/// About what an online service sends at most; a larger file is refused whole.
constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

Values LoadActivated() {
    Values values;
    if (const auto stored = engine::XmlElement::Parse(desktop::ServiceState().GetString(kActivatedKey))) {
        for (const auto& entry : stored->children)
            values[entry.Text("key").value_or("")] = entry.Text("text").value_or("");
    }
    return values;
}

void StoreActivated(const Values& values) {
    engine::XmlElement stored{"values"};
    for (const auto& [key, text] : values) stored.children.push_back({"value", {{"key", key}, {"text", text}}});
    desktop::ServiceState().SetString(kActivatedKey, stored.ToString());
}

struct State {
    Values defaults;
    Values published;
    // Set by a successful fetch and emptied by Activate. A failed fetch leaves an earlier result
    // waiting here.
    std::optional<Values> fetched;
    Values activated = LoadActivated();
    FetchStatus status = FetchStatus::NotFetched;
    /// The activated values named in the log as not of their type, by key.
    std::set<std::pair<std::string, std::string>> warned;
};

State& state() {
    static engine::UntilShutdown<State> state;
    return state.Get();
}

/// Nothing when the file is there but cannot be used.
std::optional<Values> ReadFile() {
    const std::filesystem::path file = engine::Folders::settings() / "remote-config.yaml";
    Values values;
    std::error_code error;
    // No file is a successful fetch of nothing, not a failure. Activating it replaces the earlier
    // values with just the published ones, if any.
    if (!std::filesystem::exists(file, error)) return values;
    try {
        std::ifstream in(file);
        // On Linux a directory can be opened for reading like a file, hence the second test.
        if (!in || !std::filesystem::is_regular_file(file, error))
            throw engine::DataError(file.string() + ": cannot be read");
        // If the size cannot be read, file_size returns the largest uintmax_t, so that case is
        // refused here as well.
        if (const uintmax_t size = std::filesystem::file_size(file, error); size > kMaxFileBytes) {
            throw engine::DataError(fmt::format("{}: {} bytes, more than the {} that a fetch brings at most",
                                                file.string(), size, kMaxFileBytes));
        }
        std::ostringstream yaml;
        yaml << in.rdbuf();
        const engine::DataNode root = engine::DataNode::Parse(yaml.str(), file.string());
        for (const auto& [key, value] : root.entries()) values[key] = value.IsNull() ? "" : value.AsText();
        return values;
    } catch (const engine::DataError& fault) {
        // All the refusals above end here as one warning and an empty result, which CompleteFetch
        // turns into Failure.
        engine::Log::Warning("The remote fetch failed: {}", fault.what());
        return std::nullopt;
    }
}

FetchStatus CompleteFetch(bool works) {
    std::optional<Values> values = works ? ReadFile() : std::nullopt;
    if (!values) return FetchStatus::Failure;
    // Published values win: with "speed" as 1 in the file and 2 published, the fetch brings 2.
    for (const auto& [key, text] : state().published) (*values)[key] = text;
    state().fetched = std::move(values);
    return FetchStatus::Success;
}

/// Once for each value, since some keys are read at every match.
void WarnOfType(std::string_view key, const std::string& text, std::string_view type) {
    // The text is part of the entry, so a key whose value changes to another bad one is reported
    // again.
    if (state().warned.emplace(key, text).second) {
        engine::Log::Warning("The remote value '{}' of '{}' is not {}; the game keeps its default", text, key, type);
    }
}

/// The first of the activated value and the default that `parse` accepts.
template <class T, class Parse>
T Read(std::string_view key, std::string_view type, Parse parse) {
    // The order gives activated values precedence. If the activated text is "abc" and the default
    // "5", GetInt64 warns and returns 5. A default that does not parse is passed over without a
    // warning, and with neither usable the result is T{}: 0, false or empty text.
    for (const Values* values : {&state().activated, &state().defaults}) {
        const auto found = values->find(key);
        if (found == values->end()) continue;
        if (const std::optional<T> value = parse(found->second)) return *value;
        if (values == &state().activated) WarnOfType(key, found->second, type);
    }
    return T{};
}

std::optional<bool> ParseBool(const std::string& text) {
    const auto matches = [&](const char* word) { return engine::EqualsInAnyCase(text, word); };
    if (std::ranges::any_of(std::array{"true", "1", "yes", "on"}, matches)) return true;
    if (std::ranges::any_of(std::array{"false", "0", "no", "off"}, matches)) return false;
    // Any other word counts as unreadable, not as false, so Read goes on to the default.
    return std::nullopt;
}

}  // namespace

void RemoteConfig::SetDefaults(Values defaults, std::function<void()> onDone) {
    state().defaults = std::move(defaults);
    // The defaults are already in place when onDone is posted.
    engine::Workers::PostToMain(std::move(onDone));
}

void RemoteConfig::Fetch(std::function<void(FetchStatus)> onDone) {
    desktop::Answer(desktop::Service::Remote, [onDone = std::move(onDone)](bool works) {
        // Until the answer comes, lastFetchStatus still gives the previous result. A silent
        // service leaves it so and never calls onDone.
        state().status = CompleteFetch(works);
        onDone(state().status);
    });
}

bool RemoteConfig::Activate() {
    if (!state().fetched) return false;
    // Taking the values out makes a second Activate return false until another fetch succeeds.
    state().activated = *std::exchange(state().fetched, std::nullopt);
    StoreActivated(state().activated);
    return true;
}

FetchStatus RemoteConfig::lastFetchStatus() {
    return state().status;
}

std::string RemoteConfig::GetString(std::string_view key) {
    // Every text is accepted, so an activated value wins here even when it is empty.
    return Read<std::string>(key, "text", std::identity());
}

int64_t RemoteConfig::GetInt64(std::string_view key) {
    return Read<int64_t>(key, "a whole number of 64 bits", engine::ParseInt64);
}

double RemoteConfig::GetDouble(std::string_view key) {
    return Read<double>(key, "a number", engine::ParseDouble);
}

bool RemoteConfig::GetBool(std::string_view key) {
    return Read<bool>(key, "true or false", ParseBool);
}

void desktop::PublishRemoteValue(std::string key, std::string value) {
    state().published[std::move(key)] = std::move(value);
}

}  // namespace platform
