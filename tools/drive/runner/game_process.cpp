/*
 * Runs the game in a forked child and talks to it over two pipes, one JSON message per line. The
 * child loops in Serve: it reads a command, executes it and replies. The parent's Execute writes a
 * command and blocks until the reply or the end of the pipe. A `_pid` of 0 marks a process that
 * has been reaped, and the methods check it before they touch the pipes.
 */
#include "drive/runner/game_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/time.h"
#include "engine/host/application.h"

namespace drive {
namespace {

void Send(std::FILE* pipe, const Json& message) {
    // JSON escapes line breaks inside strings, so the newline can only mean the end of a message.
    std::fprintf(pipe, "%s\n", ToLine(message).c_str());
    // A pipe is buffered in full, so without the flush both sides would wait for each other.
    std::fflush(pipe);
}

/// Nothing once the other side has closed the pipe.
std::optional<Json> Receive(std::FILE* pipe) {
    std::string line;
    for (int letter = std::getc(pipe); letter != '\n'; letter = std::getc(pipe)) {
        if (letter == EOF) return std::nullopt;
        line += static_cast<char>(letter);
    }
    return Json::parse(line);
}

const Command kShutDown("shut down", [](Words&, Json&) { engine::Application::Shutdown(); });
const Command kReport("report screen", [](Words&, Json& report) {
    if (IsBooted()) Hook::Run(Hook::ScriptFailed, report);
});

[[noreturn]] void Serve(const Options& options, std::FILE* requests, std::FILE* replies) {
    const auto reply = [replies](const Json& answer, bool fatal) {
        const int64_t now = (engine::Clock::Now() - engine::DateTime()).totalMilliseconds();
        Send(replies, {{"answer", answer}, {"now", now}, {"fatal", fatal}});
    };
    try {
        BeginSession(options);
        while (const auto line = Receive(requests)) reply(Execute(*line), false);
    } catch (const std::exception& error) {
        // An error in BeginSession comes before a request was read. The reply then waits in the
        // pipe and answers the first command sent.
        reply(Failed(error.what()), true);
        std::_Exit(EXIT_FAILURE);
    }
    std::exit(EXIT_SUCCESS);
}

}  // namespace

GameProcess::GameProcess(const Options& options) : _now(options.now) {
    const auto fail = [] {
        throw std::system_error(errno, std::generic_category(), "cannot start the game's process");
    };
    int requests[2];
    int replies[2];
    // Text still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    if (pipe2(requests, O_CLOEXEC) != 0 || pipe2(replies, O_CLOEXEC) != 0) fail();
    _pid = fork();
    if (_pid < 0) fail();
    const bool isChild = _pid == 0;
    // The child closes requests[1] and replies[0], the parent requests[0] and replies[1]. If the
    // parent kept its copy of the writing end of `replies`, it would never see that pipe end when
    // the child dies.
    close(requests[isChild]);
    close(replies[!isChild]);
    if (isChild) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Standard input and output belong to the run: the child must neither move the one nor write to the other.
        const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
        std::FILE* const input = fdopen(requests[0], "r");
        std::FILE* const output = fdopen(replies[1], "w");
        if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0 || !input ||
            !output) {
            std::_Exit(EXIT_FAILURE);
        }
        Serve(options, input, output);
    }
    _requests = fdopen(requests[1], "w");
    _replies = fdopen(replies[0], "r");
    if (!_requests || !_replies) fail();
}

GameProcess::~GameProcess() {
    Kill();
}

Json GameProcess::Execute(const std::vector<std::string>& line) {
    if (!IsAlive()) return Failed("the game is no longer running");
    Send(_requests, line);
    const std::optional<Json> reply = Receive(_replies);
    if (!reply) return Failed("the game " + Reap());
    _now = engine::DateTime() + engine::TimeSpan::FromMilliseconds((*reply)["now"]);
    // The child exits by itself after a fatal reply, so it is reaped now and later commands find
    // no game.
    if ((*reply)["fatal"]) Reap();
    return (*reply)["answer"];
}

Json GameProcess::Report() {
    return Execute({"report", "screen"});
}

Json GameProcess::Quit() {
    Json answer = Execute({"shut", "down"});
    // If the process died during the command, Execute has reaped it already and its answer tells
    // how.
    const std::string ending = IsAlive() ? Reap() : "";
    return ending.empty() ? answer : Failed("the game " + ending);
}

void GameProcess::Kill() {
    if (!IsAlive()) return;
    kill(_pid, SIGKILL);
    Reap();
}

std::string GameProcess::Reap() {
    // Closing the requests ends the child's loop, so it must come before the wait, or both would
    // wait forever. The replies stay open until the child is gone, so that it can still write.
    std::fclose(_requests);
    int status = 0;
    waitpid(std::exchange(_pid, 0), &status, 0);
    std::fclose(_replies);
    if (WIFSIGNALED(status)) return fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
    return WEXITSTATUS(status) == 0 ? "" : fmt::format("ended with status {}", WEXITSTATUS(status));
}

std::string ToLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace drive
