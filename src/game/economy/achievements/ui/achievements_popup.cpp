/*
 * Runs the goals popup and the button that opens it. SetVisible brings both pages to a known state
 * and then opens the tasks, while the two Show methods switch tabs by hiding one page before
 * showing the other. The open button gets the popup under the scene's overlays and calls
 * SetVisible on it.
 */
#include "engine/ui/controls/toggle.h"
#include "game/core/controls/base_button_listener.h"
#include "game/economy/achievements/ui/achievements_category.h"
#include "game/economy/achievements/ui/daily_tasks_category.h"
#include "game/services/soft_link.h"
#include "game/ui/menus/ui_overlays_controller.h"

namespace nebrix {
namespace {

/// The goals popup: today's tasks on one tab, and the achievements on the other. It always opens on the tasks.
class AchievementsPopup final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("dailyTasksCategory", _dailyTasksCategory);
        fields.Required("achievementsCategory", _achievementsCategory);
        fields.Required("dailyTasksCategoryButton", _dailyTasksCategoryButton);
        // The three methods are bound by these strings, so a new name here must be matched
        // wherever an operation is referred to.
        fields.Operation("SetVisible", this, &AchievementsPopup::SetVisible);
        fields.Operation("ShowDailyTasksCategory", this, &AchievementsPopup::ShowDailyTasksCategory);
        fields.Operation("ShowAchievementsCategory", this, &AchievementsPopup::ShowAchievementsCategory);
    }

    void SetVisible(bool visible) {
        node().SetActive(visible);
        // Both pages are hidden first even when opening: ShowDailyTasksCategory returns early if
        // its page is still active, and would then skip the refresh and the opening animation.
        _dailyTasksCategory->Hide();
        _achievementsCategory->Hide();
        if (!visible) return;
        // Puts the achievements back on their first group and fills the cards while that page is
        // still hidden.
        _achievementsCategory->ShowGroupWithoutAnimation(0);
        ShowDailyTasksCategory();
        // Should the toggle call ShowDailyTasksCategory in answer, the page is already active and
        // nothing runs twice.
        _dailyTasksCategoryButton->SetOn(true);
    }

    void ShowDailyTasksCategory() {
        if (_dailyTasksCategory->node().activeSelf()) return;
        _achievementsCategory->Hide();
        _dailyTasksCategory->Show();
    }

    void ShowAchievementsCategory() {
        // Choosing the tab that is already open must not replay its animation.
        if (_achievementsCategory->node().activeSelf()) return;
        _dailyTasksCategory->Hide();
        _achievementsCategory->Show();
    }

private:
    engine::Ref<DailyTasksCategory> _dailyTasksCategory;
    engine::Ref<AchievementsCategory> _achievementsCategory;
    engine::Ref<engine::Toggle> _dailyTasksCategoryButton;
};
ENGINE_COMPONENT(AchievementsPopup);

class AchievementsOpenButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override { fields.Required("popupLink", _popupLink); }

private:
    void OnClick() override {
        UIOverlaysController& overlays = UIOverlaysController::OfScene();
        _popupLink.GetInstance(overlays.node(), [&](AchievementsPopup& popup) { overlays.Add(popup.node()); })
            .SetVisible(true);
    }

    HardLink<AchievementsPopup> _popupLink;
};
ENGINE_COMPONENT(AchievementsOpenButton);

}  // namespace
}  // namespace nebrix
