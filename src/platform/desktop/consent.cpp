#include "platform/consent.h"

#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

constexpr std::string_view kGivenKey = "consent/given";

/// A child cannot consent: there is no form, and only advertisements that need no consent are served.
bool isUnderAge = false;
/// Everyone who asks while the form is open shares it.
std::vector<std::function<void(bool)>> waiting;

bool IsFormRequired() {
    return !isUnderAge && !desktop::ServiceState().HasKey(kGivenKey);
}

void ShowForm(std::function<void(bool)> onDismissed) {
    waiting.push_back(std::move(onDismissed));
    if (waiting.size() > 1) return;
    desktop::Sheet::Open("consent", [](bool given) {
        desktop::RememberConsent(given);
        for (const auto& answer : std::exchange(waiting, {})) answer(true);
    });
}

}  // namespace

void Consent::Update(bool underAgeOfConsent, std::function<void(bool)> onUpdated) {
    isUnderAge = underAgeOfConsent;
    desktop::Answer(desktop::Service::Consent, std::move(onUpdated));
}

void Consent::ShowFormIfRequired(std::function<void(bool)> onDismissed) {
    desktop::Answer(desktop::Service::Consent, [onDismissed = std::move(onDismissed)](bool works) {
        if (works && IsFormRequired()) {
            ShowForm(onDismissed);
        } else {
            onDismissed(works);
        }
    });
}

bool Consent::IsFormShown() {
    return !waiting.empty();
}

bool Consent::CanRequestAds() {
    return desktop::ServiceState().GetBool(kGivenKey, isUnderAge);
}

void desktop::RememberConsent(bool given) {
    ServiceState().SetBool(kGivenKey, given);
}

}  // namespace platform
