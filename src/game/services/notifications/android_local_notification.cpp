/*
 * Wraps the platform's notification calls so that callers deal in text terms, icon names and
 * times; the main channel has to be registered first, because each notice is scheduled on it.
 */
#include "game/services/notifications/android_local_notification.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "platform/notifications.h"

namespace nebrix {

void AndroidLocalNotification::CreateNotificationsChanel(NotificationChannels channel, std::string name,
                                                         std::string description) {
    platform::Notifications::RegisterChannel(
        {engine::EnumName(channel), std::move(name), std::move(description), platform::NotificationImportance::High});
    // The flag tracks the main channel alone, since CreateNotification schedules on no other;
    // registering a gift channel leaves it false.
    if (channel == NotificationChannels::NEBBRIX_MAIN_NOTIFICATIONS) _isChannelRegistered = true;
}

void AndroidLocalNotification::CreateNotification(std::string_view textTerm, engine::DateTime time,
                                                  std::string iconName) {
    const std::string text = engine::Localization::Translate(textTerm);
    engine::Log::Info("{} {} local= {}", time.ToString(), text, engine::Clock::Now().ToString());
    // EnumName gives the same identifier here as in CreateNotificationsChanel, so renaming the
    // enum value changes the channel's identifier on both sides.
    platform::Notifications::Schedule({.channelId = engine::EnumName(NotificationChannels::NEBBRIX_MAIN_NOTIFICATIONS),
                                       .title = engine::Localization::Translate("Notifications/Title"),
                                       .text = text,
                                       .smallIcon = "small",
                                       .largeIcon = std::move(iconName),
                                       .fireTime = time});
}

void AndroidLocalNotification::RemoveAllNotifications() {
    platform::Notifications::CancelAll();
}

}  // namespace nebrix
