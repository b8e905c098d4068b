/*
 * Finds YAML files under data/ and its overlays, parses them on demand and keeps the nodes for
 * later reads. One Library holds the roots, the parsed nodes and the state of a check. A read
 * tries the parsed nodes first and only then locates and parses the file. CheckAll runs each
 * listed file through the loader registered for its top folder, then follows the links that loader
 * queued. Overlays come before reads, since the roots are searched without the lock.
 */
#include "engine/data/data_files.h"

#include <fmt/format.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/base/folders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".yaml";

struct Library {
    std::mutex mutex;
    /// In order of precedence.
    std::vector<fs::path> roots{Folders::data()};
    std::map<std::string, DataNode, std::less<>> parsed;
    std::atomic<bool> checking = false;
    std::atomic<int> generation = 0;
    std::vector<std::function<void()>> uncheckedLinks;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

// A static inside the function exists as soon as a DataCheck at namespace scope needs it, whatever
// order the globals of different files are built in.
std::map<std::string, std::function<void(const std::string&)>>& Checks() {
    static std::map<std::string, std::function<void(const std::string&)>> checks;
    return checks;
}

std::optional<DataNode> FindParsed(std::string_view path) {
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    const auto found = library.parsed.find(path);
    // A copy leaves the lock, not a reference, since Restart may clear the map afterwards.
    return found == library.parsed.end() ? std::nullopt : std::optional(found->second);
}

std::optional<fs::path> Locate(std::string_view path) {
    for (const fs::path& root : TheLibrary().roots) {
        fs::path file = root / fmt::format("{}{}", path, kExtension);
        // With an error code, a path that cannot be examined counts as absent and the next root is
        // tried.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

/// "data/screens/shop.yaml" for the game's own files, and the whole path for an overlay's.
std::string NameInMessages(const fs::path& file) {
    const std::string inside = file.lexically_relative(Folders::data().parent_path());
    return inside.empty() || inside.starts_with("..") ? file.string() : inside;
}

DataNode ParseFile(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    if (!file) throw DataError(fmt::format("data/{}{}: there is no such file", path, kExtension));
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) throw DataError(NameInMessages(*file) + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return DataNode::Parse(text.view(), NameInMessages(*file));
}

void Check(const std::string& path) {
    // `screens/shop` gives `screens`; `theme` has no slash, so `find` yields npos and the whole
    // name is the key.
    const auto check = Checks().find(path.substr(0, path.find('/')));
    if (check == Checks().end()) throw std::runtime_error("nothing loads files from here");
    auto& links = TheLibrary().uncheckedLinks;
    // A file that failed halfway may have left links behind.
    links.clear();
    check->second(path);
    while (!links.empty()) {
        // Following a link may queue more, so the batch is taken out before it is walked, and the
        // loop goes on until none are left.
        for (const auto& follow : std::exchange(links, {})) follow();
    }
}

}  // namespace

void DataFiles::AddOverlay(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw FatalError(folder.string() + ": there is no such folder");
    TheLibrary().roots.insert(TheLibrary().roots.begin(), fs::absolute(folder));
}

bool DataFiles::Exists(std::string_view path) {
    return FindParsed(path) || Locate(path);
}

DataNode DataFiles::Read(std::string_view path) {
    if (std::optional<DataNode> known = FindParsed(path)) return *known;
    // Parsed outside the lock, so two threads may parse one file at once; `emplace` keeps the
    // first node and both return it. A file that fails throws here and is not remembered.
    const DataNode node = ParseFile(path);
    const std::lock_guard lock(TheLibrary().mutex);
    return TheLibrary().parsed.emplace(path, node).first->second;
}

std::vector<std::string> DataFiles::List(std::string_view folder) {
    // The set sorts the names and folds a file found in several roots into one.
    std::set<std::string> paths;
    for (const fs::path& root : TheLibrary().roots) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() != kExtension) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> DataFiles::CheckAll() {
    std::vector<std::string> faults;
    TheLibrary().checking = true;
    for (const std::string& path : List("")) {
        try {
            Check(path);
        } catch (const DataError& error) {
            // The fault may lie in another file that this one led to, so both are named.
            faults.push_back(fmt::format("{} (while loading {})", error.what(), path));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("data/{}{}: {}", path, kExtension, error.what()));
        }
    }
    TheLibrary().checking = false;
    return faults;
}

bool DataFiles::IsChecking() {
    return TheLibrary().checking;
}

void DataFiles::CheckLink(std::function<void()> follow) {
    if (IsChecking()) TheLibrary().uncheckedLinks.push_back(std::move(follow));
}

void DataFiles::Restart() {
    // Nodes already handed out stay valid, as each shares ownership of its value.
    Library& library = TheLibrary();
    const std::lock_guard lock(library.mutex);
    library.roots = {Folders::data()};
    library.parsed.clear();
    ++library.generation;
}

int DataFiles::generation() {
    return TheLibrary().generation;
}

DataCheck::DataCheck(std::string folder, std::function<void(const std::string& path)> load) {
    Checks()[std::move(folder)] = std::move(load);
}

}  // namespace engine
