/*
 * Runs the first-launch window in which a toggle unlocks the OK button, and holds the recording
 * step that the age picker shares. Init sets the starting state and the callback, Accept follows
 * the toggle, and Ok records, hides and reports back.
 */
#include "game/ui/first_launch/meet_window.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "game/core/prefs/player_prefs_controller.h"
#include "game/core/prefs/user_stats_prefs.h"
#include "game/core/remote/remote_keys_container.h"
#include "game/core/remote/rs_controller.h"
#include "game/services/ads/game_ads.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/services/web_page.h"
#include "platform/preferences.h"

namespace nebrix {
namespace {

// This window asks for no age, so Ok records this one.
constexpr int TARGET_AGE = 16;

}  // namespace

ENGINE_COMPONENT(MeetWindow);

// MeetAccepted is not written here, so each caller stores it itself. The age must fit in 8 bits
// for the ads rating.
void MeetWindow::RecordAcceptance(int age) {
    platform::Prefs().SetInt(PlayerPrefsController::UserAge, age);
    UserStatsPrefs::SaveIsFirstLoad();
    GameADS::SetADSRating(static_cast<uint8_t>(age));
    BaseAnalyticsController::SendCustom("MeetInfo", {{"Status", age}});
    BaseAnalyticsController::SendCustom("MeetInfo", {{"Status", "Accapted"}});
}

void MeetWindow::OpenPrivacyPage() {
    OpenWebPage(RSController::RSGetRemoteString(RemoteKeysContainer::pravicyLink));
}

void MeetWindow::Describe(engine::Fields& fields) {
    fields.Required("acceptButton", _acceptButton);
    fields.Required("okButton", _okButton);
    fields.Operation("OpenPrivacy", this, &MeetWindow::OpenPrivacy);
}

void MeetWindow::Init(std::function<void()> onComplete, bool isAccepted) {
    _onComplete = std::move(onComplete);
    // Set silently, so Accept does not run and write the preference. The OK button therefore has
    // to be set separately.
    _acceptButton->SetOnSilently(isAccepted);
    _okButton->SetInteractable(isAccepted);
}

void MeetWindow::Show() {
    node().SetActive(true);
}

void MeetWindow::Hide() {
    node().SetActive(false);
}

void MeetWindow::OnCreate() {
    _acceptButton->onChanged.Connect(this, &MeetWindow::Accept);
    _okButton->onClick.Connect(this, &MeetWindow::Ok);
}

void MeetWindow::Accept(bool isAccepted) {
    _okButton->SetInteractable(isAccepted);
    // Stored at each change of the toggle, before OK is pressed, and unticking takes it back.
    platform::Prefs().SetBool(PlayerPrefsController::MeetAccepted, isAccepted);
}

void MeetWindow::Ok() {
    RecordAcceptance(TARGET_AGE);
    Hide();
    // Called last, with the age recorded and the window hidden. An empty callback is skipped.
    if (_onComplete) _onComplete();
}

}  // namespace nebrix
