/*
 * Gives two menu buttons their actions: each component registers an operation by name, and that
 * operation opens a screen of the online game service and then reports the press to analytics.
 */
#include "engine/scene/component.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/online/gpgs_controller.h"

namespace nebrix {

/// For the menu button of the achievement screen.
class OpenAchievements final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("DoOpenAchievements", this, &OpenAchievements::DoOpenAchievements);
    }

    void DoOpenAchievements() {
        GPGS_Controller::ShowAchievements();
        // Reported also when signed out, where ShowAchievements opens nothing, so this counts
        // presses rather than openings.
        BaseAnalyticsController::SendCustom("ShowAchievements", {{"Action", "Open"}});
    }
};
ENGINE_COMPONENT(OpenAchievements);

/// For the menu button of the leaderboard screen.
class OpenTop final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("DoOpenTop", this, &OpenTop::DoOpenTop); }

    void DoOpenTop() {
        GPGS_Controller::ShowLeaderboard();
        BaseAnalyticsController::SendCustom("ShowLeaderboard", {{"Action", "Open"}});
    }
};
ENGINE_COMPONENT(OpenTop);

}  // namespace nebrix
