#pragma once

#include <functional>

namespace platform {

/// The player's consent to advertisements. The choice is remembered across runs.
class Consent {
public:
    /// Finds out whether the form is required.
    static void Update(bool underAgeOfConsent, std::function<void(bool succeeded)> onUpdated);
    /// Answers once the form is dismissed, or without showing it when it is not required.
    static void ShowFormIfRequired(std::function<void(bool succeeded)> onDismissed);
    static bool IsFormShown();
    static bool CanRequestAds();
};

}  // namespace platform
