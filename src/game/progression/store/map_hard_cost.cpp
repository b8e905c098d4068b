// The gem prices of the locations.

#include <fmt/format.h>

#include "engine/base/xml.h"
#include "engine/host/application.h"
#include "game/core/files/player_data_files.h"
#include "game/core/remote/rs_controller.h"
#include "game/progression/store/maps_data_loader.h"
#include "game/progression/store/progress_files.h"
#include "platform/remote_config.h"

namespace nebrix {
namespace {

using Prices = engine::OrderedMap<Locations, int>;
using progress_files::GetPath;
using progress_files::MAPS_HARD_OPEN_COST;

// The answer for a location that neither the remote table nor the catalogue lists.
constexpr int kUnknownPrice = 9999;

struct MapHardCostDataContainer final : engine::Record {
    void Describe(engine::Fields& fields) override { fields.Required("mapHardCostData", mapHardCostData).Range(0); }

    Prices mapHardCostData;
};

ENGINE_RECORD(MapHardCostDataContainer);

constexpr std::string_view kKept = "the catalogue's prices";

// Warns and hands back an empty table, so a parser can return it directly. An empty table still
// counts as found, and sends each lookup to the catalogue.
Prices Refuse(const std::string& text, std::string_view problem) {
    RSController::WarnOfValue(RemoteKeysContainer::unlockNextLocation, text, problem, kKept);
    return {};
}

/// Reads <Prices><Farm price="150" /></Prices>. One bad child rejects them all.
Prices ParsePrices(const std::string& text) {
    // An empty text means no remote prices and is no error, so it gives no warning.
    if (text.empty()) return {};
    const auto root = engine::XmlElement::Parse(text);
    if (!root) return Refuse(text, "is not well formed");
    Prices prices;
    for (const engine::XmlElement& child : root->children) {
        const auto location = engine::ParseEnum<Locations>(child.name);
        if (!location) return Refuse(text, fmt::format("names no location '{}'", child.name));
        const auto price = child.Int("price");
        if (!price) return Refuse(text, fmt::format("gives {} no whole price", child.name));
        if (!RSController::IsInRange(RemoteKeysContainer::unlockNextLocation, *price, kKept, child.name)) return {};
        // The first entry for a location wins: Farm at 150 and then at 200 gives 150. The second
        // is still checked, and a bad one rejects the table.
        if (!prices.Contains(*location)) prices[*location] = *price;
    }
    return prices;
}

/// The first table that is found holds until the game shuts down.
const std::optional<Prices>& RemotePrices() {
    static engine::UntilShutdown<std::optional<Prices>> found;
    std::optional<Prices>& prices = found.Get();
    // The optional tells "nothing found yet" from "found, but empty". While it is unset each call
    // looks again, so a fetch that succeeds later can still supply the prices; once a saved table
    // has been taken, a later fetch is not read in this run.
    if (prices) return prices;

    if (platform::RemoteConfig::lastFetchStatus() == platform::FetchStatus::Success) {
        const std::string fetched = RSController::RSGetRemoteString(RemoteKeysContainer::unlockNextLocation);
        // The raw text is saved before it is parsed, so a refused table is kept too, and is
        // checked again when it is read back.
        PlayerDataFiles::SetKey(GetPath(), MAPS_HARD_OPEN_COST, fetched);
        prices = ParsePrices(fetched);
    } else if (PlayerDataFiles::HasKey(GetPath(), MAPS_HARD_OPEN_COST)) {
        // With no successful fetch, the text saved from an earlier one is used.
        prices = ParsePrices(PlayerDataFiles::GetString(GetPath(), MAPS_HARD_OPEN_COST));
    }
    return prices;
}

}  // namespace

int MapsDataLoader::GetMapHardCost(Locations location) {
    const std::optional<Prices>& remote = RemotePrices();
    const int* price = remote ? remote->Find(location) : nullptr;
    // The fallback works by location: a remote table that lists Farm alone leaves the others at
    // their catalogue prices.
    if (!price)
        price = engine::LoadAsset<MapHardCostDataContainer>("MapHardCostDataContainer").mapHardCostData.Find(location);
    return price ? *price : kUnknownPrice;
}

}  // namespace nebrix
