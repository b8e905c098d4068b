/*
 * Times a first start that finds no player files, from the beginning of the load until the new
 * files are written. It runs frames by hand at 60 a second, sleeping between them, so the total
 * includes the waiting, while the longest frame counts work alone.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/host/application.h"
#include "game/core/files/player_data_files.h"
#include "game/progression/store/maps_data_base.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The start-up load with no save, in frames as the loading screen runs them, until every file is on the disk.
/// Reports the longest frame.
void FirstStartWritesTheProgress(benchmark::State& state) {
    platform::Open();
    // Touched here so that its first use falls outside the timing.
    nebrix::MapsDataBase::data();
    Milliseconds longestFrame{};
    for (auto _ : state) {
        state.PauseTiming();
        nebrix::PlayerFiles::DeleteAll();
        state.ResumeTiming();

        Clock::time_point frameStart = Clock::now();
        const engine::RoutineHandle load = engine::Runner::Start(nebrix::MapsDataBase::LoadDataAsync());
        // The load's end is not enough: files may still be waiting to be written, and frames go on
        // until none are.
        while (load.IsRunning() || platform::Prefs().unwrittenFiles() > 0) {
            engine::Application::RunFrame(1.0 / 60, engine::Drawing::Off);
            longestFrame = std::max<Milliseconds>(longestFrame, Clock::now() - frameStart);
            // A frame that overran its 1/60 s does not sleep at all.
            std::this_thread::sleep_until(frameStart + Milliseconds(1000.0 / 60));
            frameStart = Clock::now();
        }
    }
    state.counters["longest_frame_ms"] = longestFrame.count();
}
BENCHMARK(FirstStartWritesTheProgress)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
