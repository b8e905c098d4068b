// Small behaviours of the screens that follow a match.

#include "engine/base/time.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/events/messenger.h"
#include "game/core/prefs/extentions.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/core/scenes/start_game.h"
#include "game/core/state/application_controller.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/hud/hud_support.h"
#include "game/match/reset/resettable.h"
#include "game/services/shop/iap_context.h"
#include "platform/preferences.h"

namespace nebrix {

/// Leads from a match back to the menu, by way of an interstitial where the remote setting puts one here.
class LoadMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        // Accepts 1 or 2. The value decides both the event that OnStart listens to and whether
        // GoLoadMenu asks for an interstitial.
        fields.Optional("sceneIndex", _sceneIndex).Range(kStartScene, kMapScene);
        fields.Optional("isExitForm", _isExitForm);
        fields.Operation("GoLoadMenu", this, &LoadMenu::GoLoadMenu);
        fields.Operation("NextLocation", this, &LoadMenu::NextLocation);
    }

    // Leaves the match on the button's operation or on the event chosen in OnStart. The
    // interstitial is requested before the location is unloaded, and not at all with kStartScene.
    void GoLoadMenu() {
        if (_sceneIndex == kMapScene) ShowInterstitialInMode(kInterstitialOnLeaving);
        StartGame::UnloadLocation();
    }

    void NextLocation() {
        ShowInterstitialInMode(kInterstitialOnLeaving);
        StartGame::NextLocation();
    }

private:
    static constexpr int kStartScene = 1;
    static constexpr int kMapScene = 2;
    static constexpr int kInterstitialOnLeaving = 0;

    void OnStart() override {
        // _isExitForm chooses between the two pregame events, but kStartScene overrides both. With
        // _sceneIndex 1 and _isExitForm true, the component listens to BackToStart and not to
        // BackToPregameForm.
        Event<> cue = _isExitForm ? GameEvents::BackToPregameForm : GameEvents::BackToPregame;
        if (_sceneIndex == kStartScene) {
            cue = GameEvents::BackToStart;
            ApplicationController::backButtonStatus = SystemButtonStatus::Pregame;
        }
        Messenger::AddListener(cue, this, &LoadMenu::GoLoadMenu);
    }

    int _sceneIndex = kMapScene;
    bool _isExitForm = false;
};

/// A badge that shows when a gift or a reward waits in the menu.
class AftergameHomeInfoController final : public engine::Component {
    // Tells whether the given minutes have passed since the time stored under the key. With 10:00
    // stored and 30 minutes, it turns true at exactly 10:30. A stored text that does not parse
    // gives false, so a timer that was never started does not count as ended.
    static bool IsTimerEnd(std::string_view key, int minutes) {
        const auto since = engine::DateTime::Parse(platform::Prefs().GetString(key));
        return since && *since + engine::TimeSpan::FromMinutes(minutes) <= engine::Clock::Now();
    }

    static bool IsActiveGift() {
        // Without a shop context there is no gift to announce, and the state is not asked for.
        IAPContext* shop = IAPContext::TryGet();
        return shop && shop->GetCurrentGiftState() == IAPGiftModel::StateType::Active;
    }

    // One waiting reward is enough to show the badge. The map gift's timer counts only while
    // IsNoAds holds, whereas the roulette's timer counts in either case.
    static bool IsEnableInfo() {
        const GiftSettings& gift = ApplicationController::settingsContainer().gift;
        return IsActiveGift() || IsTimerEnd(PlayerPrefsController::RouletteTime, gift.rouletteTime) ||
               (Extentions::IsNoAds() && IsTimerEnd(PlayerPrefsController::GiftTime, gift.mapGiftTime)) ||
               AchievementController::GetIsAnyRewardAvailable();
    }

    // The conditions are checked once, at start. A timer that ends while the badge's screen stays
    // open does not change the badge.
    void OnStart() override { node().SetActive(IsEnableInfo()); }
};

/// Hides its node while the next level starts in place.
class NextLevelDisabler final : public engine::Component, public IResettableActor {
public:
    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 0; }
    // Undoes the hiding done on NextLevel, so the node is visible again once the reset has reached
    // it.
    void ResetActor() override { node().SetActive(true); }
    void PostResetActor() override {}

private:
    void OnStart() override {
        // The node is only deactivated, not destroyed, because ResetActor has to bring it back for
        // the next level.
        Messenger::AddListener(GameEvents::NextLevel, this, [this] { node().SetActive(false); });
    }
};

/// A replay button that the remote configuration can take away.
class AfterGameRetryButtonActivator final : public engine::Component {
    void OnCreate() override { node().SetActive(RSController::RSGetRemoteBool(RemoteKeysContainer::isReplayButton)); }
};

ENGINE_COMPONENT(LoadMenu);
ENGINE_COMPONENT(AftergameHomeInfoController);
ENGINE_COMPONENT(NextLevelDisabler);
ENGINE_COMPONENT(AfterGameRetryButtonActivator);

}  // namespace nebrix
