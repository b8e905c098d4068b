/*
 * Times whole application frames with one interface screen on display, once with drawing and once
 * without, so that the difference shows what drawing costs. The screen is parsed from inline data
 * and instantiated, and a frame runs before the timing so that its first layout and text shaping
 * stay out of the result.
 */
#include <benchmark/benchmark.h>

#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/scene/template.h"
#include "engine/text/shaped_text.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/layout_controller.h"

namespace {

using namespace engine;

/// A backdrop under 60 tiles of five nodes each.
constexpr std::string_view kScreen = R"(
Canvas: {}
children:
  - use: widgets/backdrop
  - Grid: {cell: [136, 146], spacing: 40, align: center}
    children:
      - {repeat: 60, use: widgets/icon_button, with: {icon: gift, count: "x${number}"}, children: [{use: widgets/badge}]}
)";

void InterfaceFrame(benchmark::State& state, Drawing drawing) {
    Screen::SetSize({540, 960});
    Node& screen = Template<>(Prototype::From(DataNode::Parse(kScreen, "bench"))).Instantiate();
    Application::RunFrame(1.0 / 60, drawing);
    // The counts are running totals, so this first reading is subtracted later to leave what the
    // timed frames added.
    const int64_t work = LayoutController::arrangeCount() + ShapedText::count();
    for (auto _ : state) Application::RunFrame(1.0 / 60, drawing);

    state.counters["nodes"] = Interface::Collect().size();
    state.counters["layoutsAndShapings"] = LayoutController::arrangeCount() + ShapedText::count() - work;
    // One more draw, outside the timed loop, just to get its number of calls.
    if (drawing == Drawing::On) state.counters["drawCalls"] = Interface::Draw(Screen::size());
    screen.Destroy();
    Application::RunFrame(1.0 / 60, Drawing::Off);
}

BENCHMARK_CAPTURE(InterfaceFrame, Drawn, Drawing::On)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InterfaceFrame, NotDrawn, Drawing::Off)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
