// Opens a service's own screen without the part of the game that leads to it, and collects what came of it.

#include "drive/command.h"
#include "drive/session.h"
#include "engine/base/enum.h"
#include "game/services/ads/game_ads.h"
#include "game/services/online/gpgs_controller.h"
#include "platform/desktop/simulation.h"
#include "platform/review.h"
#include "platform/store.h"

namespace drive {
namespace {

using nebrix::GameADS;
using nebrix::GPGS_Controller;

constexpr double kReadySeconds = 10;

std::vector<std::string> unreadOutcomes;

std::function<void()> Note(const char* outcome) {
    return [outcome] { unreadOutcomes.emplace_back(outcome); };
}

const Command kOutcomes("outcomes", [](Words&, Json& answer) {
    answer["outcomes"] = fmt::format("{}", fmt::join(std::exchange(unreadOutcomes, {}), " "));
});

const Command kRewarded("sheet rewarded", [](Words&, Json&) {
    RunUntil(GameADS::IsLoadRewarded, kReadySeconds, "a rewarded advertisement");
    GameADS::TryShowReward(Note("Rewarded"), Note("Closed"));
});

const Command kInterstitial("sheet interstitial", [](Words&, Json&) {
    RunUntil(GameADS::isReady, kReadySeconds, "the advertising service");
    GameADS::LoadInterstitial();
    RunSeconds(0.1);
    GameADS::TryShowInterstitial(Note("Closed"));
});

const Command kPurchase("sheet purchase", [](Words& words, Json&) {
    Boot();
    platform::Store::Purchase(
        words.Text(), [](platform::PurchaseResult result) { unreadOutcomes.push_back(engine::EnumName(result)); });
});

/// The store takes a purchase back, as it does after a refund; the game hears of it in the frame that follows.
const Command kRefund("refund", [](Words& words, Json&) {
    Boot();
    platform::desktop::RefundPurchase(words.Text());
    RunFrame();
});

const Command kReview("sheet review", [](Words&, Json&) {
    Boot();
    platform::Review::Request();
    RunUntil(platform::Review::IsReady, kReadySeconds, "the review flow");
    platform::Review::Launch(Note("Closed"));
});

Command::Handler OnceSignedIn(void (*show)()) {
    return [show](Words&, Json&) {
        RunUntil(GPGS_Controller::isLoginSuccess, kReadySeconds, "the sign-in");
        show();
    };
}

const Command kLeaderboards("sheet leaderboards", OnceSignedIn(GPGS_Controller::ShowLeaderboard));
const Command kAchievements("sheet achievements", OnceSignedIn(GPGS_Controller::ShowAchievements));

}  // namespace
}  // namespace drive
