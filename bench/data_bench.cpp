#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/data/fields.h"

namespace {

/// A design-data file of one map, read into the table that a catalogue keeps.
void ReadMapOfKeys(benchmark::State& state) {
    std::string yaml;
    for (int64_t i = 0; i < state.range(0); ++i) yaml += fmt::format("k{:05}: {}\n", i, i);
    for (auto _ : state) {
        const engine::DataNode map = engine::DataNode::Parse(yaml, "bench.yaml");
        benchmark::DoNotOptimize(engine::LoadValue<engine::OrderedMap<std::string, int>>(map));
    }
}
BENCHMARK(ReadMapOfKeys)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
