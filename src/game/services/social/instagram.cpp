/*
 * Offers a form with a link and pays coins for a tap on it. The form opens from a button or by
 * itself; a tap sends the player to the link and, a second later, brings up the bonus. Claiming
 * the bonus stores that the reward was taken and emits a signal on which the buttons hide. Both
 * ways into the form look at that stored flag, while the warning follows a second one, cleared
 * when the form is created.
 */
#include "engine/ui/label.h"
#include "game/core/containers/prefabs_container.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/currencies/stars.h"
#include "game/economy/rewards/bonus_popup.h"
#include "game/economy/rewards/bonuses_base.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/ui/menus/ui_overlays_controller.h"
#include "platform/links.h"
#include "platform/preferences.h"

// The one-time invitation to follow the game's page, and its reward. Nobody checks that the player does follow it.
namespace nebrix {
namespace {

using App = ApplicationController;
using Keys = PlayerPrefsController;
using platform::Prefs;
using Remote = RemoteKeysContainer;

constexpr int MINIMUM_STARS_TO_SHOW = 20;

// Built at the first call and shared by the form and the buttons, so it does not depend on the
// order in which static objects are set up.
engine::Signal<>& OnRewarded() {
    static engine::Signal<> signal;
    return signal;
}

// The text on the form and the bonus both take the count from here, so the promise and the payment
// have one source.
int RewardCount() {
    return RSController::RSGetRemoteInt(Remote::instagramSubscribingRewardCount);
}

void OpenForm() {
    UIOverlaysController& overlays = UIOverlaysController::OfScene();
    overlays.Add(App::prefabs().instaForm.Instantiate(overlays.node()));
}

class InstagramForm final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("instagramRewardText", _instagramRewardText);
        fields.Operation("OnSubscribe", this, &InstagramForm::OnSubscribe);
        fields.Operation("Close", this, &InstagramForm::Close);
    }

    void OnSubscribe() {
        const std::string link = RSController::RSGetRemoteString(Remote::instaLink);
        // An empty link or "-" opens nothing, yet the click is still reported and the reward still
        // follows.
        if (!link.empty() && link != "-") platform::OpenLink(link);
        BaseAnalyticsController::SendCustom("OnClickInstagramSubscribeButton", {{"Status", "Clicked"}});
        AchievementController::OnClickInstagram();
        StartRoutine(Reward());
    }

private:
    void OnCreate() override {
        // Creating the form is enough to retire the warning; no tap on it is needed.
        Prefs().SetBool(Keys::IsShowInstaWarning, false);
        _instagramRewardText->SetText(engine::ToText(RewardCount()));
    }

    engine::Routine Reward() {
        co_await engine::RealSeconds(1);
        // The flag is set on the claim and not on the tap, so until the claim the reward does not
        // count as taken. The callback captures nothing of the form, because Close destroys the
        // form right after this call and the claim may come later.
        BonusesBase::ShowCoins(RewardCount(), "AddZintsInsta").AddOnClaimCallback([] {
            Prefs().SetBool(Keys::IsGotInsta, true);
            OnRewarded().Emit();
        });
        Close();
    }

    void Close() {
        // Switching the form off ends the wait of a second tap.
        node().SetActive(false);
        node().Destroy();
    }

    engine::Ref<engine::Label> _instagramRewardText;
};
ENGINE_COMPONENT(InstagramForm);

class OpenInstagramButton final : public BaseButtonListener {
    void OnCreate() override {
        OnRewarded().Connect(this, [this] { Hide(); });
    }

    void OnEnable() override {
        const bool isOffered =
            RSController::RSGetRemoteBool(Remote::isNeedShowInstagramButton) && !Extentions::IsGotInsta();
        // The remote switch, the reward not yet taken and the check for 20 stars must all hold, or
        // the button goes.
        if (!isOffered || !Stars::global().CheckIsHave(MINIMUM_STARS_TO_SHOW)) Hide();
    }

    void OnClick() override { OpenForm(); }
};
ENGINE_COMPONENT(OpenInstagramButton);

/// Points at the settings until the form has been seen.
class InstagramWarning final : public engine::Component {
    void OnStart() override {
        Messenger::AddListener(GameEvents::CloseSettings, this, &InstagramWarning::Hide);
        Hide();
    }

    void Hide() {
        // Despite the name, the mark stays while the form is unseen and the stars suffice. A
        // missing key counts as unseen. It is checked again when the settings close, as the form
        // may have been opened since the start.
        if (!Prefs().GetBool(Keys::IsShowInstaWarning, true) || !Stars::global().CheckIsHave(MINIMUM_STARS_TO_SHOW))
            node().SetActive(false);
    }
};
ENGINE_COMPONENT(InstagramWarning);

/// Opens the form by itself at certain levels, unless something else is showing. The invitation is used up either way.
class InstaController final : public engine::Component {
    void OnStart() override { StartRoutine(Invite()); }

    static engine::Routine Invite() {
        // The conditions are read after the wait, so an overlay that opens within these 0.3
        // seconds holds the form back.
        co_await engine::Seconds(0.3f);
        if (IsNeedInstagramForm()) OpenForm();
    }

    static bool IsNeedInstagramForm() {
        // IsShowInsta stands first so that it is asked each time; behind the other conditions, &&
        // could skip it and the invitation would not be used up.
        return Extentions::IsShowInsta() && !Extentions::IsGotInsta() &&
               !UIOverlaysController::OfScene().IsAnyActive() && !App::rateForm;
    }
};
ENGINE_COMPONENT(InstaController);

}  // namespace
}  // namespace nebrix
