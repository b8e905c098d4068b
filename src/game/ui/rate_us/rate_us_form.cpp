/*
 * Asks for a star rating and sends the answer to the store or to a mail. A tapped star decides
 * where submitting will lead; submitting opens that place, marks the player as rated and closes
 * the form. While the form is open it holds the status of the system back button, and closing
 * hands the earlier one back. The settings button shares the store page and the click report, and
 * can open the form or skip it.
 */
#include "engine/scene/scenes.h"
#include "engine/tween/motions.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/state/application_controller.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/rate_us/rate_us_controller.h"
#include "platform/links.h"
#include "platform/review.h"

namespace nebrix {
namespace {

using App = ApplicationController;

void ReportClick(std::string_view type, std::string_view result) {
    const std::string scene = engine::Scenes::NameOf(engine::Scenes::currentIndex());
    BaseAnalyticsController::SendCustom("RateUsClicked", {{"Scene", scene}, {"Type", type}, {"Result", result}});
}

void OpenStorePage() {
    platform::OpenLink("market://details?id=" + App::settingsContainer().applicationId);
}

/// Five stars. Four or five lead to the store, fewer to a mail; after either the player is never asked again.
class RateUsForm final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("feedbackAddress", _feedbackAddress);
        fields.Required("stars", _stars);
        fields.Required("activeSubmit", _activeSubmit);
        fields.Required("disactiveSubmit", _disactiveSubmit);
        fields.Operation("DoRegisterStar", this, &RateUsForm::DoRegisterStar);
        fields.Operation("DoRateUs", this, &RateUsForm::DoRateUs);
        fields.Operation("DoCloseRateUs", this, &RateUsForm::DoCloseRateUs);
    }

    // Each tap replaces the earlier choice, so the player can go up or down before submitting.
    // With starCount 4, children 0 to 3 light up and the store is chosen; with 3, children 0 to 2
    // light up and the mail is chosen.
    void DoRegisterStar(int starCount) {
        // The invitation loops have no end of their own, so the first tap stops them for all the
        // stars.
        StopAllRoutines();
        _isStore = starCount > 3;
        _disactiveSubmit->SetActive(false);
        _activeSubmit->SetActive(true);
        for (int i = 0; i < _stars->childCount(); ++i) _stars->child(i).child(0).SetActive(i < starCount);
    }

    void DoRateUs() {
        ReportClick("RateUsForm", _isStore ? "Good" : "Bad");
        if (_isStore) {
            // A false from Launch falls back to the store page. Either way a new review flow is
            // requested afterwards.
            if (!platform::Review::Launch()) OpenStorePage();
            platform::Review::Request();
        } else {
            platform::OpenLink("mailto:" + _feedbackAddress + "?subject=NEBRIX%20Review&body=");
        }
        // Both answers count as rated. Closing without submitting skips this, so the prompt may
        // come again.
        RateUsController::SaveIsRated();
        DoCloseRateUs();
    }

    void DoCloseRateUs() {
        App::backButtonStatus = _status;
        App::rateForm = nullptr;
        node().SetActive(false);
        node().Destroy();
    }

private:
    void OnStart() override {
        RateUsController::OnShowRateUs();
        // Takes over the back button and keeps its former status in one step, for DoCloseRateUs to
        // restore.
        _status = std::exchange(App::backButtonStatus, SystemButtonStatus::RateUs);
        for (int i = 0; i < _stars->childCount(); ++i) StartRoutine(Invite(_stars->child(i), i + 1));
    }

    static engine::Routine Invite(engine::Ref<engine::Node> star, int starCount) {
        // Starts the stars as a wave: star 1 after 0.25 s, star 5 after 0.45 s. Without the cast
        // the integer division would give 0 for each of them.
        co_await engine::Seconds(static_cast<float>(starCount) / 20 + 0.2f);
        while (true) {
            PunchScale(*star, engine::Vec3(0.25f), 0.5f, 4).Unscaled();
            co_await engine::Seconds(5);
        }
    }

    std::string _feedbackAddress;
    /// The first child of each is its filled look.
    engine::Ref<engine::Node> _stars;
    engine::Ref<engine::Node> _activeSubmit;
    engine::Ref<engine::Node> _disactiveSubmit;
    bool _isStore = false;
    SystemButtonStatus _status = SystemButtonStatus::None;
};
ENGINE_COMPONENT(RateUsForm);

/// The rate button of the settings.
class SettingsRateUs final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("showForm", _showForm); }

private:
    void OnClick() override {
        if (_showForm) {
            App::prefabs().rateUs.Instantiate(*App::uiCanvas);
            return;
        }
        // With no form there is no answer to wait for, so the click itself counts as having rated.
        RateUsController::SaveIsRated();
        ReportClick("SimpleButton", "SettingsButton");
        OpenStorePage();
    }

    bool _showForm = false;
};
ENGINE_COMPONENT(SettingsRateUs);

/// Asks the store for its review flow at start-up, so that it is ready when a good rating comes.
class SystemBackButton final : public engine::Component {
    void OnStart() override { platform::Review::Request(); }
};
ENGINE_COMPONENT(SystemBackButton);

}  // namespace
}  // namespace nebrix
