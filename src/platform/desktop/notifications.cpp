/*
 * Keeps the schedule as XML text under one key of the service state, and each channel under a key
 * of its own. Scheduling parses the whole list, appends one entry and writes it all back. A
 * channel has to be registered before a notification for it is accepted.
 */
#include "platform/notifications.h"

#include "engine/base/log.h"
#include "engine/base/xml.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

constexpr std::string_view kScheduleKey = "notifications/schedule";

std::string ChannelKey(const std::string& id) {
    return "notifications/channel/" + id;
}

engine::XmlElement LoadSchedule() {
    // Text that does not parse counts as an empty schedule, and the next Schedule call then writes
    // a new list over it.
    return engine::XmlElement::Parse(desktop::ServiceState().GetString(kScheduleKey))
        .value_or(engine::XmlElement{"schedule"});
}

}  // namespace

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    desktop::ServiceState().SetString(ChannelKey(channel.id), channel.name);
}

void Notifications::Schedule(const Notification& notification) {
    if (!desktop::ServiceState().HasKey(ChannelKey(notification.channelId))) {
        engine::Log::Warning("Dropped a notification for the unknown channel \"{}\"", notification.channelId);
        return;
    }
    engine::XmlElement schedule = LoadSchedule();
    schedule.children.emplace_back("notification")
        .Set("channel", notification.channelId)
        .Set("title", notification.title)
        .Set("text", notification.text)
        .Set("smallIcon", notification.smallIcon)
        .Set("largeIcon", notification.largeIcon)
        .Set("time", notification.fireTime.ToString());
    desktop::ServiceState().SetString(kScheduleKey, schedule.ToString());
}

void Notifications::CancelAll() {
    // The channels stay registered, so scheduling can go on at once.
    desktop::ServiceState().DeleteKey(kScheduleKey);
}

std::vector<Notification> Notifications::Scheduled() {
    std::vector<Notification> notifications;
    const engine::XmlElement schedule = LoadSchedule();
    for (const engine::XmlElement& entry : schedule.children) {
        const auto text = [&](const char* attribute) { return entry.Text(attribute).value_or(""); };
        // An entry without a readable time is skipped and the others are kept. Entries whose time
        // has passed are still returned; the Notifier filters them out.
        if (const auto time = engine::DateTime::Parse(text("time"))) {
            notifications.push_back(
                {text("channel"), text("title"), text("text"), text("smallIcon"), text("largeIcon"), *time});
        }
    }
    return notifications;
}

}  // namespace platform
