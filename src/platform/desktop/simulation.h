#pragma once

#include <functional>
#include <string>

#include "engine/base/signal.h"
#include "platform/analytics.h"
#include "platform/preferences.h"

// The world outside the game, as the desktop services stand in for it. Tools and tests arrange and watch it here.
namespace platform::desktop {

enum class Service { Ads, Consent, Store, Games, Review, Remote };
enum class Response { Ok, Fail, Silent };

void SetResponse(Service service, Response response);
/// Without the network every service fails.
void SetNetworkReachable(bool reachable);
Response ResponseOf(Service service);

/// Calls in the next frame with whether the service works, unless it is silent.
void Answer(Service service, std::function<void(bool works)> answer);

/// What a real service would keep on its own side.
Preferences& ServiceState();

/// Every later fetch brings this value, whatever the file says.
void PublishRemoteValue(std::string key, std::string value);
/// As if the player had answered the consent form.
void RememberConsent(bool given);
/// As if the store had refunded a purchase of this product. The game hears of it in the next frame, and at each
/// start until it acknowledges it.
void RefundPurchase(const std::string& productId);

/// Each event that the first analytics sink takes, and each link that is opened.
engine::Signal<const std::string&, const AnalyticsPairs&>& onEventRecorded();
engine::Signal<const std::string&>& onLinkOpened();

}  // namespace platform::desktop
