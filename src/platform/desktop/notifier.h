#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "platform/notifications.h"

namespace platform::desktop {

/// While it exists, shows each of these notifications when its time comes. It has a thread of its own, because no
/// frames run while the game is minimised. Those whose time had already passed are left out.
class Notifier {
public:
    using Show = std::function<void(const Notification&)>;

    Notifier(std::vector<Notification> notifications, Show show);

private:
    std::jthread _thread;
};

/// From now on, runs a Notifier for the schedule whenever the game's window is minimised.
void ShowNotificationsWhileMinimised();

}  // namespace platform::desktop
