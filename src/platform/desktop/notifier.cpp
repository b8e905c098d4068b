/*
 * Shows due notifications from a background thread while the game is minimised. Each time the
 * application settles, the watcher starts a Notifier if the game is paused and has a window, or
 * ends it if the game is running again. The thread works on its own copy of the schedule.
 */
#include "platform/desktop/notifier.h"

#include <condition_variable>

#include "engine/base/time.h"
#include "engine/host/application.h"
#include "engine/host/graphics_context.h"
#include "platform/desktop/launch.h"

namespace platform::desktop {
namespace {

/// The wall clock is read anew each time, since it can jump and the machine can sleep.
constexpr auto kPollInterval = std::chrono::milliseconds(500);

void Watch(const std::stop_token& stop, std::vector<Notification> waiting, const Notifier::Show& show) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!waiting.empty() && !stop.stop_requested()) {
        const engine::DateTime now = engine::Clock::Now();
        // One reading of the clock serves both the showing and the erasing. With two, a
        // notification falling due in between would be erased unshown.
        const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };
        for (const Notification& notification : waiting) {
            if (isDue(notification)) show(notification);
        }
        std::erase_if(waiting, isDue);
        // The predicate is always false, so the wait ends only after the interval or at a stop
        // request, which cuts it short.
        wake.wait_for(lock, stop, kPollInterval, [] { return false; });
    }
}

void SendToDesktop(const Notification& notification) {
    // After "--" a title that begins with a dash is not taken for an option.
    Launch({"notify-send", "--app-name=Nebrix", "--", notification.title, notification.text});
}

}  // namespace

Notifier::Notifier(std::vector<Notification> notifications, Show show) {
    std::erase_if(notifications, [now = engine::Clock::Now()](const Notification& it) { return it.fireTime < now; });
    _thread = std::jthread(Watch, std::move(notifications), std::move(show));
}

void ShowNotificationsWhileMinimised() {
    static std::optional<Notifier> notifier;
    // The game schedules as it is paused, so the list is complete only once that has settled.
    engine::Connection watching = engine::Application::onSettled().ConnectForever([] {
        if (!engine::Application::IsPaused()) {
            notifier.reset();
        } else if (!notifier && engine::GraphicsContext::HasWindow()) {
            notifier.emplace(Notifications::Scheduled(), SendToDesktop);
        }
    });
    engine::Application::onQuit().ConnectForever([watching]() mutable {
        // Disconnecting comes first, so that no later settling can start a new Notifier during the
        // quit.
        watching.Disconnect();
        notifier.reset();
    });
}

}  // namespace platform::desktop
