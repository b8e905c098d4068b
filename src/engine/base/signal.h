#pragma once

#include <algorithm>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/object.h"

namespace engine {

/// Tells one member function from another, so that a listener can be removed by naming it again.
class MethodKey {
public:
    MethodKey() = default;
    template <class Method>
    explicit MethodKey(Method method) {
        static_assert(sizeof method <= sizeof _bytes);
        std::memcpy(_bytes, &method, sizeof method);
    }
    bool operator==(const MethodKey&) const = default;

private:
    char _bytes[2 * sizeof(void*)] = {};
};

/// What a Signal knows of a listener apart from how to call it.
struct Listener {
    Handle owner;
    MethodKey method;
    bool removed = false;

    bool IsLive() const { return !removed && !owner.IsExpired(); }
    std::string Describe() const;
};

/// One subscription, for ending it early. Dropping a Connection leaves the listener in place.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Listener> listener) : _listener(std::move(listener)) {}

    void Disconnect();

private:
    std::weak_ptr<Listener> _listener;
};

/// A notification. Listeners run in the order they connected and end with their owner.
/// During an Emit they may connect (heard from the next one), disconnect or die, and so may the signal itself.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Connection Connect(const Object* owner, Callback callback) { return Add(owner->handle(), {}, std::move(callback)); }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Connection Connect(Owner* owner, Method method) {
        return Add(Ref<Owner>(owner).handle(), MethodKey(method),
                   [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// For listeners that live as long as the process.
    Connection ConnectForever(Callback callback) { return Add({}, {}, std::move(callback)); }

    /// Removes every listener of this owner.
    void Disconnect(const Object* owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner->handle(); });
    }

    template <class Owner, class Method>
    void Disconnect(Owner* owner, Method method) {
        const Handle handle = Ref<Owner>(owner).handle();
        RemoveIf([&](const Listener& it) { return it.owner == handle && it.method == MethodKey(method); });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    void Emit(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->IsLive()) Guard([&] { slot->callback(args...); }, [&] { return slot->Describe(); });
        }
    }

private:
    struct Slot : Listener {
        Callback callback;
    };

    Connection Add(Handle owner, MethodKey method, Callback callback) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->IsLive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{{owner, method}, std::move(callback)}));
        return Connection(_slots.back());
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (const auto& slot : _slots) slot->removed = slot->removed || matches(*slot);
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

/// Wraps a callback so that it does nothing once `owner` is gone. For handing `this` to something that answers later.
template <class Callback>
auto WhileAlive(const Object* owner, Callback callback) {
    return [handle = owner->handle(), callback = std::move(callback)](auto&&... args) mutable {
        if (handle.Resolve()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
