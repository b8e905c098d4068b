#include "engine/scene/component.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/daily_tasks/daily_tasks.h"

namespace nebrix {
namespace {

/// A badge that shows while an achievement's reward can be claimed: in one group, or in any.
class AchievementNotification : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("groupId", _groupId).Range(0); }

protected:
    void OnCreate() override {
        AchievementController::notifications().Connect(this, &AchievementNotification::Refresh);
    }
    void Refresh() { node().SetActive(IsDue()); }

    virtual bool IsDue() const {
        return _groupId ? AchievementController::GetIsGroupRewardAvailable(*_groupId)
                        : AchievementController::GetIsAnyRewardAvailable();
    }

private:
    void OnStart() override { Refresh(); }

    std::optional<int> _groupId;
};
ENGINE_COMPONENT(AchievementNotification);

/// The badge of the map's goals button, which the daily tasks light too.
class AchievementMapButtonNotification final : public AchievementNotification {
    void OnCreate() override {
        AchievementNotification::OnCreate();
        DailyTasks::taskProgressIncreased().Connect(this, [this](const DailyTask&) { Refresh(); });
    }

    bool IsDue() const override { return AchievementNotification::IsDue() || DailyTasks::HasAvailableRewards(); }
};
ENGINE_COMPONENT(AchievementMapButtonNotification);

}  // namespace
}  // namespace nebrix
