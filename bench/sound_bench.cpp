#include <benchmark/benchmark.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/score.h"

namespace engine {
namespace {

/// Work for the pool, never for a frame: it is how long a tune starts late the first time.
void Synthesise(benchmark::State& state, std::string_view name) {
    const Score& score = *AudioClip::Named(name).score();
    for (auto _ : state) benchmark::DoNotOptimize(score.Synthesise());
}
BENCHMARK_CAPTURE(Synthesise, effect, "levelUp")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesise, tune, "music/match4")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
