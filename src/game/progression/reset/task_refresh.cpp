// The global refresh: its form, the button that opens it, and what shows how near it is.

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/prefs/extentions.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/state/application_controller.h"
#include "game/progression/reset/progress_reset.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/soft_link.h"

namespace nebrix {
namespace {

using App = ApplicationController;

// Reaching the goal exactly is enough: with a goal of 300, a count of 300 passes and 299 does not.
bool IsGoalReached() {
    return Extentions::TotalCompletedTasksCount() >= App::goalResetTasks;
}

/// The refresh waits for the loading screen, so its button must also reload the map.
class TaskRefresh final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("description", _description);
        fields.Required("button", _button);
        fields.Required("icon", _icon);
        fields.Required("text", _text);
        fields.Operation("RefreshTasksAndSkins", this, &TaskRefresh::RefreshTasksAndSkins);
    }

    void RefreshTasksAndSkins() {
        // Switched off before the wait begins, so a second tap cannot start another refresh while
        // the loading screen comes up. OnEnable sets the state again from the count.
        _button->SetInteractable(false);
        // The function itself is handed over, not called here, so the refresh runs when
        // WaitShowing calls it.
        engine::Runner::Start(LoadScreenLink::WaitShowing(ProgressReset::RefreshTasksAndSkins));
    }

private:
    static constexpr float kDimmedButtonAlpha = 0.4f;
    static constexpr float kDimmedContentAlpha = 0.6f;

    void OnEnable() override {
        BaseAnalyticsController::SendCustom("TaskRefresh",
                                            {{"Action", "OpenMenu"}, {"Status", ProgressReset::GoalsReached()}});
        _description->SetParameter("$", App::goalResetTasks);
        // Read once, so that the button, the icon and the text agree on whether the refresh is
        // ready.
        const bool isReady = IsGoalReached();
        _button->SetInteractable(isReady);
        // The background is the Image on the button's own node. When not ready it fades to 0.4,
        // further than the icon and text at 0.6.
        _button->node().Require<engine::Image>().SetAlpha(isReady ? 1 : kDimmedButtonAlpha);
        _icon->SetAlpha(isReady ? 1 : kDimmedContentAlpha);
        _text->SetAlpha(isReady ? 1 : kDimmedContentAlpha);
    }

    engine::Ref<engine::Label> _description;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _text;
};
ENGINE_COMPONENT(TaskRefresh);

/// Holds the form, which is made on first use, for the buttons below its node.
class ResetMenuContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { _link.Describe(fields); }

    engine::Node& GetInstance() { return _link.GetInstance(); }

private:
    SoftLink<engine::Node> _link;
};
ENGINE_COMPONENT(ResetMenuContext);

class OpenRefreshMenuButton final : public BaseButtonListener {
    // The form is found through the nearest ResetMenuContext up the tree, and the result is used
    // unchecked, so this button must sit below a node that has one. The first click also creates
    // the form.
    void OnClick() override { node().GetInParents<ResetMenuContext>()->GetInstance().SetActive(true); }
};
ENGINE_COMPONENT(OpenRefreshMenuButton);

class ResetShowWarningIco final : public engine::Component {
    void OnEnable() override {
        // This can switch the image on but not off: below the goal it keeps the state it already
        // had.
        if (IsGoalReached()) node().Require<engine::Image>().SetEnabled(true);
    }
};
ENGINE_COMPONENT(ResetShowWarningIco);

class ShowStarsRestoreForm final : public engine::Component {
    void OnEnable() override {
        // Written on enabling, so a count that changes while the label is shown appears at the
        // next enabling. The count is not capped at the goal: 310 of 300 reads "310/300".
        node().Require<engine::Label>().SetText(
            fmt::format("{}/{}", Extentions::TotalCompletedTasksCount(), App::goalResetTasks));
    }
};
ENGINE_COMPONENT(ShowStarsRestoreForm);

}  // namespace
}  // namespace nebrix
