/*
 * Times drawing the town from two views and building its nodes, with an empty antialiased frame to
 * compare against. The drawing cases make a scene and hand it to TimeFrames, which draws it,
 * records the counters and destroys it, so that the next benchmark does not draw it too. Wall time
 * comes from the benchmark itself, processor time from the operating system.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/base/folders.h"
#include "engine/data/data_files.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

void UseTownFixture() {
    // A static initializer runs once, so the overlay is added a single time though several
    // benchmarks call this, some of them repeatedly.
    [[maybe_unused]] static const bool added =
        (DataFiles::AddOverlay(Folders::data() / "../tests/fixtures/town"), true);
}

/// Of all the threads, the driver's included.
double ProcessorMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Seconds and microseconds to milliseconds: 1 s and 500,000 us give 1500.
    const auto ms = [](timeval time) { return static_cast<double>(time.tv_sec) * 1e3 + time.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void TimeFrames(benchmark::State& state, Node& scene) {
    Screen::SetSize({540, 960});
    // The first frame is drawn before either clock starts, to keep one-time preparation out of
    // both.
    Renderer::DrawFrame();
    const double start = ProcessorMs();
    for (auto _ : state) Renderer::DrawFrame();
    // The mean for one frame. Work on several threads adds up, so it can exceed the wall time.
    state.counters["processor_ms"] = (ProcessorMs() - start) / static_cast<double>(state.iterations());
    // Read before the scene is destroyed and another frame runs; the numbers are those of the last
    // frame drawn.
    state.counters["triangles"] = Renderer::stats().triangles;
    state.counters["draws"] = Renderer::stats().drawCalls;
    scene.Destroy();
    Application::RunFrame(0, Drawing::Off);
}

/// The yardstick for the others: an antialiased frame with nothing in it.
void DrawEmpty(benchmark::State& state) {
    TimeFrames(state, World::scene().CreateChild("Camera").Add<Camera>().node());
}
BENCHMARK(DrawEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawTown(benchmark::State& state, const char* view) {
    UseTownFixture();
    TimeFrames(state, Template<>(view).Instantiate());
}
BENCHMARK_CAPTURE(DrawTown, close, "close")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawTown, far, "far")->Unit(benchmark::kMillisecond)->UseRealTime();

/// Plans the layout and makes its nodes. Its models are built in the first round only.
void BuildTown(benchmark::State& state) {
    UseTownFixture();
    // Expanded once outside the loop, so only the building is timed.
    const NodeDefinition town = NodeDefinition::Expand(DataNode().WithText("close"));
    for (auto _ : state) benchmark::DoNotOptimize(TreeBuilder::Build(town));
}
BENCHMARK(BuildTown)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
