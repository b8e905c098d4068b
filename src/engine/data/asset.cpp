/*
 * Loads catalogues, data files that may build on one another, into Records. A file is read, laid
 * over the bases it names with `use`, and turned into a Record by RecordType. Shared instances
 * stay in one map by path, while copies skip that map and belong to the caller.
 */
#include "engine/data/asset.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/data_files.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "catalogues/";
constexpr int kMaxBases = 16;

/// An entry is null while its catalogue is loading.
std::map<std::string, std::unique_ptr<Record>, std::less<>>& Loaded() {
    using Records = std::map<std::string, std::unique_ptr<Record>, std::less<>>;
    // The transparent std::less<> lets find take a string_view without building a string.
    static DataCache<Records> loaded;
    return loaded.Get();
}

std::string FileOf(std::string_view path) {
    return fmt::format("{}{}", kFolder, path);
}

void ExpectCatalogue(const DataNode& path) {
    if (!DataFiles::Exists(FileOf(path.AsText()))) path.Fail(fmt::format("there is no catalogue '{}'", path.AsText()));
}

DataNode ReadWithBases(std::string_view path, int depth = 0) {
    DataNode data = DataFiles::Read(FileOf(path));
    const DataNode* base = data.Find("use");
    if (!base) return data;
    // A chain that runs in a circle has no end, so depth gives it away: 16 bases load, and a 17th
    // fails.
    if (depth == kMaxBases) base->Fail("this catalogue extends itself");
    ExpectCatalogue(*base);
    return data.Without("use").LaidOver(ReadWithBases(base->AsText(), depth + 1));
}

Record& LoadOnce(std::string_view path, const std::type_info& expected, bool (*fits)(const Record&)) {
    if (const auto found = Loaded().find(path); found != Loaded().end()) {
        // A null entry means that the load of this very path is still under way further up the
        // stack.
        if (!found->second) DataFiles::Read(FileOf(path)).Fail("this catalogue needs itself in order to load");
        return *found->second;
    }
    // Entered before loading, so that a nested request for the same path meets the null instead of
    // recursing without end. Map iterators survive the inserts of other catalogues.
    const auto entry = Loaded().emplace(path, nullptr).first;
    try {
        entry->second = RecordType::Load(ReadWithBases(path), {}, expected, fits);
    } catch (...) {
        // A null left behind would look like a load in progress; without it, a later call tries
        // again.
        Loaded().erase(entry);
        throw;
    }
    return *entry->second;
}

// Looks for `type` in the merged data, so one that comes from a base counts too.
const DataCheck kCatalogueCheck("catalogues", [](const std::string& file) {
    const std::string path = file.substr(kFolder.size());
    // A file without a class is only ever a base for others, and is checked as part of them.
    if (ReadWithBases(path).Find("type")) LoadAsset<Record>(path);
});

}  // namespace

Record& detail::LoadAsset(std::string_view path, const std::type_info& expected, bool (*fits)(const Record&)) {
    Record& record = LoadOnce(path, expected, fits);
    // The record may have been cached by an earlier call that expected another class, so the type
    // is checked on each call.
    if (!fits(record)) DataFiles::Read(FileOf(path)).Fail(fmt::format("this is no {}", TypeName(expected)));
    return record;
}

std::unique_ptr<Record> detail::LoadAssetCopy(std::string_view path, const std::type_info& expected,
                                              bool (*fits)(const Record&)) {
    return RecordType::Load(ReadWithBases(path), {}, expected, fits);
}

std::string detail::LoadAssetPath(const DataNode& data, const std::type_info& expected, bool (*fits)(const Record&)) {
    if (data.IsNull()) return {};
    ExpectCatalogue(data);
    // Holding `expected` by reference is fine even if the check runs later, as type_info objects
    // live as long as the program. The path is copied.
    DataFiles::CheckLink([path = data.AsText(), &expected, fits] { LoadAsset(path, expected, fits); });
    return data.AsText();
}

}  // namespace engine
