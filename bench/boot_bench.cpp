#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/folders.h"

// A boot happens once in a process, so these time whole runs of the driver, which lies beside this program.
namespace {

bool Drive(std::string_view options, std::string_view commands) {
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nebrix-drive";
    const std::string line = fmt::format("'{}' --profile returning --save-dir '{}' {} >/dev/null", driver.string(),
                                         (engine::Folders::saves() / "boot").string(), options);
    FILE* input = popen(line.c_str(), "w");
    if (!input) return false;
    fmt::print(input, "{}\n", commands);
    return pclose(input) == 0;
}

/// The driver does not wait in real time, so the boot's fixed pauses cost only their frames.
void Boot(benchmark::State& state, std::string_view options, std::string_view commands) {
    Drive("", "until scene Start");
    for (auto _ : state) {
        if (!Drive(options, commands)) state.SkipWithError("nebrix-drive failed");
    }
}

BENCHMARK_CAPTURE(Boot, FirstFrame, "--render", "until shown Logo")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Boot, ToStartScene, "", "until scene Start")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
