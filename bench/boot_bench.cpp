#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/base/folders.h"

// A boot happens once in a process, so these time whole runs of the driver, which lies beside this program.
namespace {

namespace fs = std::filesystem;

bool Drive(const fs::path& saves, std::string_view options, std::string_view commands) {
    const auto driver = fs::read_symlink("/proc/self/exe").parent_path() / "nebrix-drive";
    const std::string line =
        fmt::format("'{}' --profile returning --save-dir '{}' {} >/dev/null", driver.string(), saves.string(), options);
    FILE* input = popen(line.c_str(), "w");
    if (!input) return false;
    fmt::print(input, "{}\n", commands);
    return pclose(input) == 0;
}

/// The driver does not wait in real time, so the boot's fixed pauses cost only their frames.
void Boot(benchmark::State& state, std::string_view options, std::string_view commands) {
    const fs::path saves = engine::Folders::saves() / "boot";
    Drive(saves, "", "until scene Start");
    for (auto _ : state) {
        if (!Drive(saves, options, commands)) state.SkipWithError("nebrix-drive failed");
    }
}

BENCHMARK_CAPTURE(Boot, FirstFrame, "--render", "until shown Logo")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boot, ToStartScene, "", "until scene Start")->UseRealTime()->Unit(benchmark::kMillisecond);

/// A returning player's start while the remote configuration holds so many keys of six characters. Every run
/// fetches them anew, and reads what the one before activated.
void BootWithRemoteKeys(benchmark::State& state) {
    const auto keys = state.range(0);
    const fs::path saves = engine::Folders::saves() / fmt::format("remote-{}", keys);
    const fs::path file = saves / "settings" / "remote-config.yaml";
    Drive(saves, "", "until scene Start");
    if (keys > 0) {
        fs::create_directories(file.parent_path());
        std::ofstream yaml(file);
        for (int64_t i = 0; i < keys; ++i) yaml << fmt::format("k{:05}: 1\n", i);
    }

    for (auto _ : state) {
        if (!Drive(saves, "", "until scene Start")) state.SkipWithError("nebrix-drive failed");
    }
    const auto sizeOf = [](const fs::path& path) {
        std::error_code absent;
        return fs::exists(path, absent) ? static_cast<double>(fs::file_size(path)) : 0.0;
    };
    state.counters["fileBytes"] = sizeOf(file);
    state.counters["servicesBytes"] = sizeOf(saves / "services.db");
    fs::remove_all(saves);
}
BENCHMARK(BootWithRemoteKeys)->Arg(0)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
