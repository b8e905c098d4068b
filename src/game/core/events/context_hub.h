#pragma once

#include <memory>

namespace nebrix {

/// The service locator: one slot for each type of service, filled for the rest of the process.
template <class T>
class ContextHUB {
public:
    /// Replaces the service that was there.
    static T& Add(std::shared_ptr<T> context) { return *(slot() = std::move(context)); }
    /// Null until one was added.
    static T* TryGet() { return slot().get(); }

private:
    static std::shared_ptr<T>& slot() {
        static std::shared_ptr<T> context;
        return context;
    }
};

}  // namespace nebrix
