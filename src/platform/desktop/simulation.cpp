/*
 * Decides how the simulated services respond, and holds the store in which they keep their data.
 * Answer looks up the response set for a service and passes the outcome to its callback a frame
 * later.
 */
#include "platform/desktop/simulation.h"

#include "engine/base/folders.h"
#include "engine/host/application.h"
#include "engine/scene/routine.h"
#include "platform/platform.h"

namespace platform {
namespace {

struct Conditions {
    std::map<desktop::Service, desktop::Response> responses;
    bool isNetworkReachable = true;
};

Conditions& conditions() {
    static engine::UntilShutdown<Conditions> conditions;
    return conditions.Get();
}

}  // namespace

bool IsNetworkReachable() {
    return conditions().isNetworkReachable;
}

void desktop::SetResponse(Service service, Response response) {
    conditions().responses[service] = response;
}

void desktop::SetNetworkReachable(bool reachable) {
    conditions().isNetworkReachable = reachable;
}

desktop::Response desktop::ResponseOf(Service service) {
    // A service with no response set gets Ok: the map creates the missing entry as zero, the first
    // value of Response.
    return IsNetworkReachable() ? conditions().responses[service] : Response::Fail;
}

void desktop::Answer(Service service, std::function<void(bool works)> answer) {
    // The response is fixed now, so a change made before the callback runs does not affect it.
    const Response response = ResponseOf(service);
    if (response != Response::Silent) engine::Runner::Later(std::bind(std::move(answer), response == Response::Ok));
}

Preferences& desktop::ServiceState() {
    static Preferences store(engine::Folders::saves() / "services.db", Preferences::Protection::Plain);
    return store;
}

}  // namespace platform
