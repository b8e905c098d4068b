#include "platform/consent.h"

#include "engine/host/application.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

constexpr std::string_view kGivenKey = "consent/given";

/// What the service knows in this run of the game.
struct Session {
    /// A child cannot consent: there is no form, and only advertisements that need no consent are served.
    bool isUnderAge = false;
    /// Everyone who asks while the form is open shares it.
    std::vector<std::function<void(bool)>> waiting;
};

Session& session() {
    static engine::UntilShutdown<Session> session;
    return session.Get();
}

bool IsFormRequired() {
    return !session().isUnderAge && !desktop::ServiceState().HasKey(kGivenKey);
}

void ShowForm(std::function<void(bool)> onDismissed) {
    session().waiting.push_back(std::move(onDismissed));
    if (session().waiting.size() > 1) return;
    desktop::Sheet::Open("consent", [](bool given) {
        desktop::RememberConsent(given);
        for (const auto& answer : std::exchange(session().waiting, {})) answer(true);
    });
}

}  // namespace

void Consent::Update(bool underAgeOfConsent, std::function<void(bool)> onUpdated) {
    session().isUnderAge = underAgeOfConsent;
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
    return !session().waiting.empty();
}

bool Consent::CanRequestAds() {
    return desktop::ServiceState().GetBool(kGivenKey, session().isUnderAge);
}

void desktop::RememberConsent(bool given) {
    ServiceState().SetBool(kGivenKey, given);
}

}  // namespace platform
