#pragma once

#include <memory>

#include "engine/host/application.h"

namespace nebrix {

/// The service locator: one slot for each type of service, filled until the game shuts down.
template <class T>
class ContextHUB {
public:
    /// Replaces the service that was there.
    static T& Add(std::shared_ptr<T> context) { return *(slot() = std::move(context)); }
    /// Null until one was added.
    static T* TryGet() { return slot().get(); }

private:
    static std::shared_ptr<T>& slot() {
        static engine::UntilShutdown<std::shared_ptr<T>> context;
        return context.Get();
    }
};

}  // namespace nebrix
