#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rebuilt.h"
#include "engine/data/data_node.h"

namespace engine {

/// The files under data/, named by their path without the extension: "screens/shop". Any thread may read.
class DataFiles {
public:
    /// Files in this folder take precedence over those in data/ and in earlier overlays. Call before any read.
    static void AddOverlay(const std::filesystem::path& folder);

    static bool Exists(std::string_view path);
    /// Parsed on first use. Throws a DataError when the file is missing or malformed.
    static DataNode Read(std::string_view path);
    /// Every file in a folder and below it, sorted; "" lists them all.
    static std::vector<std::string> List(std::string_view folder);

    /// Loads every file through the check of its top folder, following each link to another file.
    /// Returns one line for each file that fails.
    static std::vector<std::string> CheckAll();
    /// True inside CheckAll, where links that would load on first use load at once.
    static bool IsChecking();
    /// For a link that loads on first use: inside CheckAll, `follow` runs once the current file has loaded.
    static void CheckLink(std::function<void()> follow);

    /// For tests: back to data/ alone, as if no file had been read. Every DataCache builds its value again.
    static void Restart();
    /// Counts the restarts.
    static int generation();
};

/// What is built from the data files on first use, and built again after a restart of them:
///     static DataCache<TermTable> terms;
///     return terms.Get(ReadTerms);
template <class T>
using DataCache = Rebuilt<T, &DataFiles::generation>;

/// Declares how the files of one top folder (or one top file, "theme") are checked. Define one beside their loader:
///     const DataCheck kModelCheck("models", [](const std::string& path) { LoadModelFile(path); });
struct DataCheck {
    DataCheck(std::string folder, std::function<void(const std::string& path)> load);
};

}  // namespace engine
