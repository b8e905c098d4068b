#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace nebrix {

/// The game's front to the device's local notifications.
class AndroidLocalNotification {
public:
    /// A channel's identifier is its name here. Only the first is used.
    enum class NotificationChannels : uint8_t {
        NEBBRIX_MAIN_NOTIFICATIONS,
        NEBBRIX_IAP_GIFT,
        NEBBRIX_MAP_GIFT,
        RULETTE_NOTIFICATIONS
    };

    static void CreateNotificationsChanel(NotificationChannels channel, std::string name, std::string description);
    static void CreateNotification(std::string_view textTerm, engine::DateTime time, std::string iconName);
    static void RemoveAllNotifications();
};

}  // namespace nebrix
