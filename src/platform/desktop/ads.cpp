/*
 * Stands in for an advertising service with cards shown on a sheet. Initialize must have been
 * answered with success before Load can yield an advertisement; Load hands over a placeholder, and
 * its Show opens the card and passes the outcome to the caller's callbacks. Whether requests
 * succeed is decided by the desktop simulation.
 */
#include "platform/ads.h"

#include "engine/host/application.h"
#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

using desktop::Service;

/// What the service knows in this run of the game.
struct Session {
    bool isInitialized = false;
    AdRequestConfiguration configuration;
};

Session& session() {
    static engine::UntilShutdown<Session> session;
    return session.Get();
}

class PlaceholderAd final : public Ad {
public:
    explicit PlaceholderAd(AdKind kind) : _kind(kind) {}

    bool CanShow() const override { return !_isSpent; }

    bool Show(std::function<void()> onReward, std::function<void()> onClosed) override {
        // Shared by the placeholders, so that while one card is up another advertisement is
        // refused.
        static engine::Ref<desktop::Sheet> card;
        if (_isSpent || card || desktop::ResponseOf(Service::Ads) == desktop::Response::Fail) return false;

        // Marked only after the checks, so a refused advertisement can still be shown later.
        _isSpent = true;
        const char* name = _kind == AdKind::Rewarded ? "rewarded_ad" : "interstitial_ad";
        card =
            desktop::Sheet::Open(name, [onReward = std::move(onReward), onClosed = std::move(onClosed)](bool earned) {
                // The reward may be empty and is skipped unless earned. The closing callback is
                // called untested, so it must be set.
                if (earned && onReward) engine::Guard(onReward, [] { return "an advertisement's reward"; });
                onClosed();
            });
        return true;
    }

private:
    AdKind _kind;
    bool _isSpent = false;
};

}  // namespace

void Ads::Initialize(std::function<void()> onReady) {
    desktop::Answer(Service::Ads, [onReady = std::move(onReady)](bool works) {
        if (!works) return;
        session().isInitialized = true;
        onReady();
    });
}

void Ads::SetRequestConfiguration(const AdRequestConfiguration& newConfiguration) {
    session().configuration = newConfiguration;
}

const AdRequestConfiguration& Ads::requestConfiguration() {
    return session().configuration;
}

void Ads::Load(AdKind kind, const std::string& unitId, const AdRequest&,
               std::function<void(std::unique_ptr<Ad>)> onLoaded) {
    // Settled when the request is made: one sent before initialization has finished gets null,
    // even if the service is ready by the time of the answer.
    const bool isValid = session().isInitialized && !unitId.empty();
    desktop::Answer(Service::Ads, [kind, isValid, onLoaded = std::move(onLoaded)](bool works) {
        onLoaded(works && isValid ? std::make_unique<PlaceholderAd>(kind) : nullptr);
    });
}

}  // namespace platform
