/*
 * Points the saves at a new temporary folder before the benchmarks run, and shuts the engine down
 * before deleting that folder.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/base/folders.h"
#include "engine/host/application.h"

int main(int argc, char** argv) {
    std::string scratch = std::filesystem::temp_directory_path() / "nebrix-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so `scratch` then holds the real name that the last line
    // removes.
    engine::Folders::Redirect(mkdtemp(scratch.data()));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    engine::Application::Shutdown();
    std::filesystem::remove_all(scratch);
}
