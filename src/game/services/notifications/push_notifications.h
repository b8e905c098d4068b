#pragma once

#include <functional>
#include <vector>

#include "engine/base/date_time.h"

namespace nebrix {

enum class NotificationKind {
    DayInactive,
    WeekInactive,
    Roulette,
    FullEnergy,
    EventCooldown,
    IapDiscount,
    IapGift,
    NewEvent,
    DailyReward,
    EventEnding,
};

struct PushNotification {
    NotificationKind kind;
    engine::DateTime targetTime;
};

/// Chooses what to tell a player who leaves now, and when.
class PushNotifications {
public:
    using Availability = std::function<bool(NotificationKind, engine::DateTime targetTime)>;

    /// Whether the notice would be true at that time, as things stand.
    static bool IsAvailable(NotificationKind kind, engine::DateTime targetTime);
    /// Two to seven of them.
    static std::vector<PushNotification> GetReadyNotifications(engine::DateTime now,
                                                               const Availability& isAvailable = IsAvailable);
};

}  // namespace nebrix
