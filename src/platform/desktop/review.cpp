#include "platform/review.h"

#include "platform/desktop/sheet.h"
#include "platform/desktop/simulation.h"

namespace platform {
namespace {

bool isReady = false;

}  // namespace

void Review::Request() {
    isReady = false;
    desktop::Answer(desktop::Service::Review, [](bool works) { isReady = works; });
}

bool Review::IsReady() {
    return isReady;
}

bool Review::Launch(std::function<void()> onClosed) {
    const bool wasReady = std::exchange(isReady, false);
    if (!wasReady || desktop::ResponseOf(desktop::Service::Review) == desktop::Response::Fail) return false;
    desktop::Sheet::Open("review", [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
    return true;
}

}  // namespace platform
