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
    /// Start-up registers the channel and clears what an earlier run left; before that nothing is scheduled.
    static bool IsChannelRegistered() { return _isChannelRegistered; }
    static void CreateNotification(std::string_view textTerm, engine::DateTime time, std::string iconName);
    static void RemoveAllNotifications();

private:
    static inline bool _isChannelRegistered = false;
};

}  // namespace nebrix
