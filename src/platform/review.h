#pragma once

#include <functional>

namespace platform {

/// The store's in-app review. A flow is requested ahead of time and can be launched once.
class Review {
public:
    /// Replaces any earlier request.
    static void Request();
    static bool IsReady();
    /// Shows the review sheet. False, and `onClosed` never comes, unless a request has succeeded.
    static bool Launch(std::function<void()> onClosed = {});
};

}  // namespace platform
