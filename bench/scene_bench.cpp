/*
 * Times the scene machinery without drawing: frames that are empty, full of idle components, or
 * full of waiting routines and running tweens, and the copying of a template. The frame cases
 * share TimeFrames, which fills a root node, lets a few frames pass, times the rest and then
 * clears up, so that one case does not burden the next.
 */
#include <benchmark/benchmark.h>

#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "engine/tween/motions.h"

namespace engine {
namespace {

/// A typical component: a few values and a link to a neighbour.
class BenchWidget final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("caption", _caption);
        fields.Optional("size", _size);
        fields.Optional("neighbour", _neighbour);
    }

private:
    std::string _caption;
    Vec2 _size;
    Ref<Node> _neighbour;
};
ENGINE_COMPONENT(BenchWidget);

void RunFrame() {
    Application::RunFrame(1.0 / 60, Drawing::Off);
}

/// Times frames with whatever `populate` gives each of so many nodes.
void TimeFrames(benchmark::State& state, int nodes, void (*populate)(Node&)) {
    Node& root = World::scene().CreateChild("Bench");
    for (int i = 0; i < nodes; ++i) populate(root.CreateChild("Node"));
    // The first frames after filling may do one-time work for the new nodes, so three pass
    // untimed.
    for (int i = 0; i < 3; ++i) RunFrame();
    for (auto _ : state) RunFrame();
    root.Destroy();
    RunFrame();
}

Routine Sleep() {
    // A billion seconds is over thirty years, so the routine is still waiting whenever a frame is
    // timed.
    co_await Seconds(1e9f);
}

void EmptyFrame(benchmark::State& state) {
    // With no nodes the null `populate` is not called.
    TimeFrames(state, 0, nullptr);
}

void FrameWith10000IdleComponents(benchmark::State& state) {
    TimeFrames(state, 10'000, [](Node& node) { node.Add<BenchWidget>(); });
}

void FrameWith1000RoutinesAnd1000Tweens(benchmark::State& state) {
    TimeFrames(state, 1'000, [](Node& node) {
        node.Add<BenchWidget>().StartRoutine(Sleep());
        // Loops for ever, because a tween that ended after its one second would leave later frames
        // with less to do.
        MoveLocalTo(node, Vec3(10), 1).Loops(Tween::kForever, LoopType::Yoyo);
    });
}

void CopyTemplateOf200Nodes(benchmark::State& state) {
    // Twenty rows, each with its own node, Cell1 and eight more cells: 20 * (1 + 1 + 8) = 200. The
    // links, by name and by `..`, have to be resolved in the copies too.
    const Template<> rows(Prototype::From(DataNode::Parse(R"(
children:
  - repeat: 20
    BenchWidget: {caption: Row, neighbour: Cell1}
    children: [{name: Cell1}, {repeat: 8, BenchWidget: {size: [4, 2], neighbour: ..}}]
)",
                                                          "bench")));
    for (auto _ : state) {
        Node& copy = rows.Instantiate();
        // Only the copying counts. Destroying the copy and running a frame each round keeps copies
        // from piling up.
        state.PauseTiming();
        copy.Destroy();
        RunFrame();
        state.ResumeTiming();
    }
}

BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith10000IdleComponents)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWith1000RoutinesAnd1000Tweens)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyTemplateOf200Nodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
