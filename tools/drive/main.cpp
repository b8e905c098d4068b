/*
 * Turns the command line into a drive::Options, plays commands from a script or standard input
 * through a drive::Run, and maps the outcome to an exit status. DeclareOptions binds the fields
 * before the parse fills them; main then picks a run in the given save folder or in a temporary
 * one. Both ways end in Drive, which works out the last options before the run is built.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "drive/runner/run.h"
#include "engine/base/text_format.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;
constexpr int kLargestSide = 8192;

// A side that is no number becomes 0, which the clamp to 1..8192 alters, so the comparison rejects
// it along with sides out of range. "540" alone would read as 540x540, hence the check for exactly
// two parts.
engine::Size ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const engine::Size size(engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, 1, kLargestSide) != size) {
        throw CLI::ValidationError("--size", "expected a size like 540x960, found " + text);
    }
    return size;
}

engine::DateTime ParseMoment(const std::string& text) {
    if (const auto moment = engine::DateTime::Parse(text)) return *moment;
    throw CLI::ValidationError("--now", "expected a moment like 2027-01-04T10:00:00, found " + text);
}

// The parser keeps references to `options` and `script`, so both must outlive the parse.
void DeclareOptions(CLI::App& parser, drive::Options& options, std::string& script) {
    parser.add_option("--save-dir", options.saveDir, "Everything the game writes; a temporary folder by default");
    parser.add_option("--profile", options.profile, "What an empty save folder starts as")
        ->check(CLI::IsMember({"fresh", "returning", "complete"}));
    parser.add_option("--seed", options.seed, "Seeds the game's random numbers");
    // The callback for defaults has to be enabled before the default is given: default_val then
    // runs ParseMoment at once, and `now` is set even without the option.
    parser
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { options.now = ParseMoment(text); }, "The wall clock at start")
        ->run_callback_for_default()
        ->default_val("2027-01-04T10:00:00");
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The screen, 540x960 by default");
    // Each --overlay takes one folder; otherwise it could swallow the script that follows it.
    parser.add_option("--overlay", options.overlays, "Design data that takes precedence over data/")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    parser.add_flag("--render", options.render, "Draw every frame, for timing");
    parser.add_option("script", script, "Commands, one a line; standard input without it")->check(CLI::ExistingFile);
}

bool Drive(drive::Options options, const std::string& script) {
    options.scripted = !script.empty();
    // Asked before the run exists, as the run may write there. A missing folder counts as empty,
    // and is_empty would throw on it.
    options.saveWasEmpty = !fs::exists(options.saveDir) || fs::is_empty(options.saveDir);

    drive::Run run(options);
    if (options.scripted) {
        run.PlayScript(script);
    } else {
        run.PlayInput(std::cin);
    }
    return run.Finish();
}

bool DriveInTemporaryFolder(drive::Options options, const std::string& script) {
    std::string folder = fs::temp_directory_path() / "nebrix-drive-XXXXXX";
    // mkdtemp writes the final name over the X's in place, so `folder` holds the real path
    // afterwards.
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), folder);
    options.saveDir = folder;
    const bool passed = Drive(options, script);
    fs::remove_all(folder);
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    // A game process that has died shows as a failed command, not as the end of the driver.
    std::signal(SIGPIPE, SIG_IGN);
    // The game follows the system's language at first start; scripts expect English unless they set another.
    setenv("LANGUAGE", "en", 0);

    CLI::App parser("Plays Nebrix without a window, one command a line. See docs/drive.md.", "nebrix-drive");
    drive::Options options;
    std::string script;
    DeclareOptions(parser, options, script);
    try {
        parser.parse(argc, argv);
        const bool passed = options.saveDir.empty() ? DriveInTemporaryFolder(options, script) : Drive(options, script);
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Success& done) {
        // `--help` arrives as CLI::Success, itself a std::exception, so its handler must stand
        // before the general one.
        return parser.exit(done);
    } catch (const std::exception& error) {
        fmt::print(stderr, "nebrix-drive: {}\n", error.what());
        return kUsageError;
    }
}
