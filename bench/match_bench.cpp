/*
 * Measures matches by running the driver as a separate process and reading the JSON answers it
 * prints, one a line. Each case writes a town layout and a command script into a folder, which
 * also serves the driver as its overlay. The reported time is the frame mean that the driver
 * measured, not how long the process ran, so starting up and earlier plays do not count.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <fmt/os.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/folders.h"

// Whole Classic matches with seven bots, played by the driver on a town that is crowded up with traffic cones.
namespace {

namespace fs = std::filesystem;

// Used as a format string: the `{}` on the last line takes a case's extra layout. It has the
// indentation for one line; a second would have to bring its own two spaces.
constexpr std::string_view kCrowdedTown = R"(import: [town_blocks]
main: |
  rect 420 water
  rect 210 road
  street grid 4 5 50
  street turn 90 grid 5 4 50
  houses,park,apartments,shops,offices,market grid 4 4 50
  circuit grid 4 4 50
  spawn x -50 0 50 z 75 -75 25 -25
  traffic_cone grid 35 35 5.7 jitter 1 loose
  {}
)";

/// The driver's answers to the commands, which `setup` precedes before the match.
std::vector<nlohmann::json> Drive(std::string_view moreLayout, std::string_view setup, std::string_view commands) {
    const fs::path folder = engine::Folders::saves() / "match";
    fs::create_directories(folder / "layouts");
    fmt::output_file((folder / "layouts/town.yaml").string()).print(kCrowdedTown, moreLayout);
    // `setup` runs straight into `free`, so a setup that isn't empty must end with its own
    // newline, as the rim constants do.
    fmt::output_file((folder / "match.play").string()).print("{}free 1 Classic\n{}\n", setup, commands);

    const fs::path driver = fs::read_symlink("/proc/self/exe").parent_path() / "nebrix-drive";
    const std::string line = fmt::format("'{0}' --profile complete --overlay '{1}' <'{1}/match.play' >'{1}/answers'",
                                         driver.string(), folder.string());
    // A failed run gives an empty list, which Match reports as an error.
    if (std::system(line.c_str()) != 0) return {};
    std::vector<nlohmann::json> answers;
    std::ifstream file(folder / "answers");
    for (std::string answer; std::getline(file, answer);) answers.push_back(nlohmann::json::parse(answer));
    return answers;
}

/// The time is that of a mean frame in the last `play`, which `state` must follow.
void Match(benchmark::State& state, std::string_view moreLayout, std::string_view setup, std::string_view commands) {
    for (auto _ : state) {
        const auto answers = Drive(moreLayout, setup, commands);
        if (answers.empty()) return state.SkipWithError("nebrix-drive failed");
        // The last answer belongs to `state` and the one before it to the timed `play`; a command
        // added between or after them would shift these indexes.
        const nlohmann::json& frameMs = answers[answers.size() - 2]["frameMs"];
        // The driver answers in milliseconds and the benchmark wants seconds: a mean of 16 becomes
        // 0.016.
        state.SetIterationTime(frameMs["mean"].get<double>() / 1000);
        state.counters["p99_ms"] = frameMs["p99"].get<double>();
        state.counters["objects"] = answers.back()["match"]["objects"].get<double>();
        state.counters["level"] = answers.back()["match"]["player"]["level"].get<double>();
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    // One iteration is enough, as its time is already a mean over many frames. Manual time makes
    // the benchmark take the value given to SetIterationTime.
    benchmark->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Has no `render`, which the drawn cases send before the play that they time.
constexpr std::string_view kWholeMatch = "play 110\nstate";

constexpr std::string_view kDrawnEarly = "render\nplay 5\nstate";
/// Storm's evolved rim has the most triangles and motes; Kestrow's also pulls food in twice over.
constexpr std::string_view kGrandestRim = "wear 14 7\n";
constexpr std::string_view kBusiestRim = "wear 10 7\n";

BENCHMARK_CAPTURE(Match, Logic, "", "", kWholeMatch)->Apply(Once);
BENCHMARK_CAPTURE(Match, LogicInTheBusiestRim, "", kBusiestRim, kWholeMatch)->Apply(Once);
BENCHMARK_CAPTURE(Match, TwiceTheObjects, "traffic_cone grid 50 50 4 x 400", "", kWholeMatch)->Apply(Once);
// Both grids cover about the same ground, 35 x 5.7 = 199.5 and 50 x 4 = 200, so these 2500 cones
// stand among the 1225 of the base layout.
BENCHMARK_CAPTURE(Match, TwiceAsDense, "traffic_cone grid 50 50 4 jitter 1 loose", "", kWholeMatch)->Apply(Once);
BENCHMARK_CAPTURE(Match, DrawnEarly, "", "", kDrawnEarly)->Apply(Once);
BENCHMARK_CAPTURE(Match, DrawnEarlyInTheGrandestRim, "", kGrandestRim, kDrawnEarly)->Apply(Once);
BENCHMARK_CAPTURE(Match, DrawnEarlyInTheBusiestRim, "", kBusiestRim, kDrawnEarly)->Apply(Once);
// The first 60 are played before `render`, to let the hole grow; only the `play 5` after it is
// timed.
BENCHMARK_CAPTURE(Match, DrawnAtTheLargestHole, "", "", "play 60\nrender\nplay 5\nstate")->Apply(Once);
BENCHMARK_CAPTURE(Match, DrawnAtTheLargestHoleInTheGrandestRim, "", kGrandestRim, "play 60\nrender\nplay 5\nstate")
    ->Apply(Once);

}  // namespace
