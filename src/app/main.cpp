/*
 * Reads the command line, then opens the platform, the window and the log, launches the game and
 * runs it until the host returns. Exceptions from parsing or playing end up in main, which turns
 * them into an exit status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/base/folders.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "engine/host/window_host.h"
#include "game/core/game.h"
#include "platform/platform.h"

namespace {

// Sets a bad command line apart from a failure while running, which gives EXIT_FAILURE.
constexpr int kUsageError = 2;

void Play() {
    platform::Open();
    engine::WindowHost host("Nebrix");
    engine::Log::OpenFile(engine::Folders::logs() / "nebrix.log");
    nebrix::Launch();
    host.Run();
    engine::Application::Shutdown();
}

/// Skips the destructors of statics: the fault may have left a frame half done.
[[noreturn]] void Abandon(const std::exception& error, int status) {
    std::fprintf(stderr, "nebrix: %s\n", error.what());
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Nebrix: steer a hole, swallow what fits, grow, beat the bots.", "nebrix");
    options.set_version_flag("--version", fmt::format("Nebrix {}", engine::Application::version()));
    options.add_option_function<std::string>("--save-dir", engine::Folders::Redirect,
                                             "Keep saves, settings and logs in this folder");
    try {
        options.parse(argc, argv);
        // Must follow the parsing, since `--save-dir` redirects the folders from which Play takes
        // the log's path.
        Play();
    } catch (const CLI::Success& done) {
        // Help and version requests arrive as Success, which derives from ParseError and so must
        // be caught first.
        return options.exit(done);
    } catch (const CLI::ParseError& error) {
        Abandon(error, kUsageError);
    } catch (const std::exception& error) {
        Abandon(error, EXIT_FAILURE);
    }
}
