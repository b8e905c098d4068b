/*
 * Passes requests to show or hide the loading screen on to the connected loader. While there is
 * none, ShowCommand and HideCommand leave the request in the shared Link, and ConnectLoader
 * replays it. The same Link holds the timer that hides a screen left standing.
 */
#include "game/core/scenes/load_screen_link.h"

#include "engine/host/application.h"
#include "game/core/scenes/scenes_loader.h"

namespace nebrix {
namespace {

constexpr float kMaxShowSeconds = 60;

enum class ShowedCommand : uint8_t { None, Show, ShowWithoutAdvice, Hide };

struct Link {
    engine::Ref<ScenesLoader> activeLoader;
    ShowedCommand command = ShowedCommand::None;
    engine::RoutineHandle waitLoaderLimit;
};

Link& link() {
    static engine::UntilShutdown<Link> link;
    return link.Get();
}

/// Whoever waits for a request that has to be kept waits one frame.
engine::RoutineHandle Postpone(ShowedCommand command) {
    // Overwrites what was kept before, so Show and then Hide without a loader leaves only Hide.
    link().command = command;
    return engine::Runner::Later([] {});
}

void HideAtLimit() {
    if (link().activeLoader) link().activeLoader->Hide();
}

void ApplyCommand() {
    // The slot is emptied before the command runs, so a kept request is replayed once.
    switch (std::exchange(link().command, ShowedCommand::None)) {
        case ShowedCommand::None: break;
        case ShowedCommand::Show: LoadScreenLink::ShowCommand(true); break;
        case ShowedCommand::ShowWithoutAdvice: LoadScreenLink::ShowCommand(false); break;
        case ShowedCommand::Hide: LoadScreenLink::HideCommand(); break;
    }
}

// Looks the loader up anew each frame, since another may have connected during the wait. Having no
// loader does not count as hidden.
engine::Routine WaitUntilShowed(bool isShowed, std::function<void()> then) {
    while (!link().activeLoader || link().activeLoader->isShowed() != isShowed) co_await engine::NextFrame();
    if (then) then();
}

}  // namespace

engine::RoutineHandle LoadScreenLink::ShowCommand(bool isNeedAdvice) {
    if (!link().activeLoader) return Postpone(isNeedAdvice ? ShowedCommand::Show : ShowedCommand::ShowWithoutAdvice);
    // A further Show does not extend the limit: repeated after 40 seconds, it leaves 20.
    if (!link().waitLoaderLimit.IsRunning())
        link().waitLoaderLimit = engine::Runner::Later(HideAtLimit, kMaxShowSeconds);
    return link().activeLoader->Show(isNeedAdvice);
}

engine::RoutineHandle LoadScreenLink::HideCommand() {
    if (!link().activeLoader) return Postpone(ShowedCommand::Hide);
    // Otherwise the limit of this showing could cut the next one short.
    link().waitLoaderLimit.Stop();
    return link().activeLoader->Hide();
}

engine::Routine LoadScreenLink::WaitShowing(std::function<void()> then) {
    return WaitUntilShowed(true, std::move(then));
}

engine::Routine LoadScreenLink::WaitHiding(std::function<void()> then) {
    return WaitUntilShowed(false, std::move(then));
}

bool LoadScreenLink::IsVisible() {
    return link().activeLoader && link().activeLoader->IsVisible();
}

void LoadScreenLink::ConnectLoader(ScenesLoader& loader) {
    link().activeLoader = loader;
    ApplyCommand();
}

void LoadScreenLink::DisconnectLoader() {
    link().activeLoader = nullptr;
    link().command = ShowedCommand::None;
}

}  // namespace nebrix
