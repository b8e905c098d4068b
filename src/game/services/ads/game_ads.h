#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace nebrix {

/// The game's only door to advertisements: consent, age rating, pacing, and one interstitial and two rewarded slots.
/// A callback can outlive the screen that gave it, so it checks its handles (see engine::WhileAlive).
class GameADS {
public:
    using Action = std::function<void()>;

    /// The unit ids.
    struct Config {
        std::string interstitialKidsId;
        std::string interstitialGeneralId;
        std::string rewardsKidsId;
        std::string rewardsGeneralId;
    };

    enum class ConsentState : uint8_t { Process, Success, Failed };

    /// Whether the consent form may open now; the scene loader forbids it for matches.
    static bool isCanShowConsent();
    static void SetCanShowConsent(bool isCan);

    /// Once, at start-up. Starts the module when an age is stored.
    static void Init(const Config& config, int secondsBetweenAds, bool isChild);
    /// The first call of a process fixes the rating, and the first ever stores the age.
    static void SetADSRating(uint8_t age);
    static bool HasSavedAge();
    /// With an age stored, asks for consent every 5 seconds until it is given, and then loads the slots.
    static void StartModule();

    static void LoadInterstitial();
    /// `onClose` always runs, at once when nothing is shown. True does not mean that anything was shown.
    static bool TryShowInterstitial(Action onClose = {});

    static bool IsLoadRewarded();
    /// `onSuccess` runs when the reward is earned. `onFailed` runs whenever the attempt is over, even after a reward.
    static bool TryShowReward(Action onSuccess, Action onFailed = {});

    /// No more interstitials, for good.
    static void BuyNoADS();
    /// Interstitials again, after a refund.
    static void ReturnADS();

    static bool isNoAds();
    static bool isReady();
    static ConsentState consentState();
};

}  // namespace nebrix
