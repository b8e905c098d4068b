#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace platform {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;
};

/// Local notifications. The schedule outlasts the process; the desktop shows those that fall due while the game is
/// minimised.
class Notifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static void Schedule(const Notification& notification);
    static void CancelAll();
    /// In the order they were scheduled.
    static std::vector<Notification> Scheduled();
};

}  // namespace platform
