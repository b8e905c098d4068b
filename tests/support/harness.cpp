/*
 * Surrounds each test with a fresh start and shutdown of the game, and gives tests the means to
 * run frames, build nodes and lay design data over the real files. A listener registered in main
 * does the setting up and clearing away, so no test needs a fixture class. Announced errors and
 * the overlay flag are shared state: tests fill them through the helpers, the log hook marks
 * errors as seen, and the end of each test empties both.
 */
#include "support/harness.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/data_files.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/scene/node_definition.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"
#include "platform/platform.h"

namespace harness {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;

struct ExpectedError {
    std::string text;
    bool seen = false;
};

std::vector<ExpectedError>& ExpectedErrors() {
    static std::vector<ExpectedError> errors;
    return errors;
}

const fs::path& ScratchFolder() {
    // Made once and kept for the whole process: the path stays the same for each test, though the
    // folder is deleted after each. mkdtemp replaces the X's in place, so it needs a string it may
    // change.
    static const fs::path folder = [] {
        std::string pattern = fs::temp_directory_path() / "nebrix-test-XXXXXX";
        return fs::path(mkdtemp(pattern.data()));
    }();
    return folder;
}

/// Whether this test has laid files over data/, which the next test must not see.
bool& IsOverlaid() {
    static bool overlaid = false;
    return overlaid;
}

/// What earlier tests read from data/ alone is forgotten, so that the overlay is seen wherever it applies.
void Overlay(const fs::path& folder) {
    // The exchange is false only for the first overlay of a test, so a second one is added without
    // another restart that would undo the first.
    if (!std::exchange(IsOverlaid(), true)) engine::DataFiles::Restart();
    engine::DataFiles::AddOverlay(folder);
}

void JudgeLogLine(engine::LogLevel level, std::string_view message) {
    if (level != engine::LogLevel::Error) return;
    bool announced = false;
    for (ExpectedError& error : ExpectedErrors()) {
        // All matching announcements are marked, so a single line can fulfil several of them.
        if (message.find(error.text) != std::string_view::npos) announced = error.seen = true;
    }
    if (!announced) ADD_FAILURE() << "the game logged an error: " << message;
}

class Surroundings final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        engine::Folders::Redirect(ScratchFolder() / "save");
        engine::Time::Restart();
        engine::Screen::SetSize({540, 960});
        engine::Clock::Set(*engine::DateTime::FromParts(2027, 1, 4, 10));
        engine::Dice() = engine::Random(1);
        engine::Looks() = engine::Random(1);
        engine::Workers::SetLockstep(true);
        // Hooked before the platform opens, so that errors logged while it opens are judged too.
        _hook = engine::Log::AddHook(JudgeLogLine);
        platform::Open();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The shutdown comes while the hook is still in place, so its errors count against the
        // test as well.
        engine::Application::Shutdown();
        if (std::exchange(IsOverlaid(), false)) engine::DataFiles::Restart();
        engine::Log::RemoveHook(_hook);
        // The exchange empties the list, so that no announcement carries over into the next test.
        for (const ExpectedError& error : std::exchange(ExpectedErrors(), {})) {
            if (!error.seen) ADD_FAILURE() << "no error was logged that contains: " << error.text;
        }
        std::error_code ignored;
        fs::remove_all(ScratchFolder(), ignored);
    }

    int _hook = 0;
};

}  // namespace

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::RunFrame(1.0 / kFramesPerSecond, engine::Drawing::Off);
}

void RunSeconds(float seconds) {
    // Half a second is 30 frames.
    RunFrames(engine::RoundToInt(seconds * kFramesPerSecond));
}

bool RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before each frame and once more after the last, so 30 seconds mean
    // up to 1800 frames and 1801 checks. With zero seconds it is checked once and no frame runs.
    for (int frames = engine::RoundToInt(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

engine::Node& Spawn(std::string_view yaml) {
    const auto definition = engine::NodeDefinition::Expand(engine::DataNode::Parse(yaml, "test.yaml"));
    return engine::World::scene().Adopt(engine::TreeBuilder::Build(definition));
}

void UseFixture(std::string_view name) {
    Overlay(engine::Folders::data().parent_path() / "tests/fixtures" / name);
}

void AddDataFile(std::string_view path, std::string_view yaml) {
    const fs::path overlay = ScratchFolder() / "data";
    // True only when the folder had to be made, so the overlay is added once a test however many
    // files follow. The folder is deleted at the end of a test, and the next one adds it again.
    if (fs::create_directories(overlay)) Overlay(overlay);
    const fs::path file = overlay / fmt::format("{}.yaml", path);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

void ExpectError(std::string text) {
    ExpectedErrors().push_back({std::move(text)});
}

}  // namespace harness

int main(int argc, char** argv) {
    setenv("LC_ALL", "C", 1);
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new harness::Surroundings);
    return RUN_ALL_TESTS();
}
