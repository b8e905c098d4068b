/*
 * Connects the application's pause and quit events to local notices. SendNotifications takes kinds
 * and times from PushNotifications, looks up the text term and icon of each kind in the
 * PushNotificationsBase asset, and hands them to AndroidLocalNotification. The _isSent flag is
 * shared by the callbacks, so that one departure schedules one set; a resume clears it.
 */
#include "engine/base/time.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"
#include "engine/text/localization.h"
#include "game/core/remote/rs_controller.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/notifications/android_local_notification.h"
#include "game/services/notifications/push_notifications.h"

namespace nebrix {
namespace {

struct NotificationSerializedData {
    engine::Term textTerm;
    std::string iconName;

    void Describe(engine::Fields& fields) {
        fields.Required("textTerm", textTerm);
        fields.Required("iconName", iconName);
    }
};

struct PushNotificationsBase final : engine::Record {
    engine::OrderedMap<NotificationKind, NotificationSerializedData> notices;

    static const PushNotificationsBase& LoadFromResources() {
        return engine::LoadAsset<PushNotificationsBase>("Notifications/PushNotificationsBase");
    }
    void Describe(engine::Fields& fields) override { fields.Required("notices", notices); }
};
ENGINE_RECORD(PushNotificationsBase);

/// Schedules notices when the player leaves, and cancels them when they return.
class PushNotificationsController final : public engine::Component {
    void OnPause(bool paused) override {
        if (paused) return SendNotifications();
        AndroidLocalNotification::RemoveAllNotifications();
        _isSent = false;
    }

    void OnQuit() override {
        SendNotifications();
        // Sent at each quit, also when SendNotifications returned early.
        BaseAnalyticsController::SendCustom("energy_exitCount", {{"Value", EnergyPrefs::LoadCount()}});
    }

    /// A player who leaves before start-up has come so far, during the consent for example, is not reminded.
    void SendNotifications() {
        // A quit that follows a pause stops here, as the set is already scheduled. When start-up
        // has not come far enough, _isSent stays false and a later departure tries again.
        if (_isSent || !RSController::isRemoteInitialized() || !AndroidLocalNotification::IsChannelRegistered()) return;
        _isSent = true;
        // Clears what is still pending, so that the new set does not add to it.
        AndroidLocalNotification::RemoveAllNotifications();
        for (const auto& [kind, time] : PushNotifications::GetReadyNotifications(engine::Clock::Now())) {
            // Each kind that GetReadyNotifications can return needs an entry in the asset; there
            // is no fallback here.
            const NotificationSerializedData& notice = PushNotificationsBase::LoadFromResources().notices.at(kind);
            AndroidLocalNotification::CreateNotification(notice.textTerm.name, time, notice.iconName);
        }
    }

    bool _isSent = false;
};
ENGINE_COMPONENT(PushNotificationsController);

}  // namespace
}  // namespace nebrix
