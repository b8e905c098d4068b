#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/folders.h"
#include "engine/data/data_files.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLocations = 25;

/// Plans the layout and builds the nodes of each scene; files and models are read once, before the timing.
void BuildScene(benchmark::State& state) {
    const std::vector<std::string> scenes = engine::DataFiles::List("scenes");
    const std::string& scene = scenes.at(state.range(0));
    const auto definition = engine::NodeDefinition::Expand(engine::DataFiles::Read(scene));
    engine::TreeBuilder::Build(definition);
    for (auto _ : state) benchmark::DoNotOptimize(engine::TreeBuilder::Build(definition));
    state.SetLabel(scene);
}

BENCHMARK(BuildScene)->Unit(benchmark::kMillisecond)->Iterations(5)->Apply([](auto* cases) {
    cases->DenseRange(0, static_cast<int>(engine::DataFiles::List("scenes").size()) - 1);
});

/// The driver's answers to `level SLOT 0` and then to these commands.
std::vector<nlohmann::json> Drive(int slot, std::string_view commands) {
    const fs::path folder = engine::Folders::saves() / "locations";
    fs::create_directories(folder);
    const fs::path script = folder / "location.play";
    const fs::path answersFile = folder / "answers";
    std::ofstream(script) << fmt::format("level {} 0\n{}\n", slot, commands);

    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "nebrix-drive";
    const std::string line = fmt::format("'{}' --profile complete --save-dir '{}' <'{}' >'{}'", driver.string(),
                                         (folder / "save").string(), script.string(), answersFile.string());
    if (std::system(line.c_str()) != 0) return {};
    std::vector<nlohmann::json> answers;
    std::ifstream file(answersFile);
    for (std::string answer; std::getline(file, answer);) answers.push_back(nlohmann::json::parse(answer));
    return answers;
}

/// A location's first level: the time is the mean drawn frame of the `play`, at 540x960 on the software driver, with
/// the triangles of its last frame. The load is the real time until the opening tap, without drawing.
void Location(benchmark::State& state, std::string_view commands) {
    const int slot = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto answers = Drive(slot, fmt::format("{}\nshot {}\nstate", commands,
                                                     (engine::Folders::saves() / "locations/last.png").string()));
        if (answers.size() < 4) return state.SkipWithError("nebrix-drive failed");
        const nlohmann::json& frameMs = answers[answers.size() - 3]["frameMs"];
        state.SetIterationTime(frameMs["mean"].get<double>() / 1000);
        state.counters["p99_ms"] = frameMs["p99"].get<double>();
        state.counters["processor_ms"] = frameMs["processor"].get<double>();
        state.counters["load_ms"] = answers.front()["loadMs"].get<double>();
        state.counters["triangles"] = answers[answers.size() - 2]["triangles"].get<double>();
        state.counters["level"] = answers.back()["match"]["player"]["level"].get<double>();
        state.SetLabel(answers.back()["scene"].get<std::string>());
    }
}

void EachLocation(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, kLocations - 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Location, DrawnEarly, "render\nplay 8")->Apply(EachLocation);
BENCHMARK_CAPTURE(Location, DrawnAtTheLargestHole, "play 70\nrender\nplay 5")->Apply(EachLocation);

}  // namespace
