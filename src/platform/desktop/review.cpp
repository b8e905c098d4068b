/*
 * Stands in for a store's review prompt. Request asks whether the service works, the answer makes
 * the session ready, and Launch spends that readiness on one sheet.
 */
#include "platform/review.h"

#include "engine/host/application.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

/// What the service knows in this run of the game.
struct Session {
    bool isReady = false;
};

Session& session() {
    static engine::UntilShutdown<Session> session;
    return session.Get();
}

}  // namespace

void Review::Request() {
    session().isReady = false;
    desktop::Answer(desktop::Service::Review, [](bool works) { session().isReady = works; });
}

bool Review::IsReady() {
    return session().isReady;
}

bool Review::Launch(std::function<void()> onClosed) {
    // Readiness is used up even if the launch then fails, so each Launch needs a Request before
    // it.
    const bool wasReady = std::exchange(session().isReady, false);
    if (!wasReady || desktop::ResponseOf(desktop::Service::Review) == desktop::Response::Fail) return false;
    // The caller learns only that the sheet has closed, not whether it was accepted.
    desktop::Sheet::Open("review", [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
    return true;
}

}  // namespace platform
