#include <benchmark/benchmark.h>

#include "engine/data/data_files.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"

namespace {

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

}  // namespace
