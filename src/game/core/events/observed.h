#pragma once

#include "engine/base/signal.h"

namespace nebrix {

/// Relays a click, with or without a value, from a view to whoever subscribed.
template <class... Args>
class InputListener {
public:
    void Send(Args... args) const { _onClick.Emit(args...); }

    /// `listener` is a member function of `owner` or any callable, and ends with `owner`.
    template <class Owner, class Listener>
    engine::Connection AddListener(Owner* owner, Listener listener) {
        return _onClick.Connect(owner, std::move(listener));
    }
    void RemoveListener(const engine::Object* owner) { _onClick.Disconnect(owner); }

private:
    engine::Signal<Args...> _onClick;
};

/// A value that tells its listeners of every Set, also one that changes nothing.
template <class T>
class Observed : private InputListener<const T&> {
public:
    Observed() = default;
    explicit Observed(T value) : _value(std::move(value)) {}

    const T& value() const { return _value; }
    operator const T&() const { return _value; }

    void Set(T value) {
        _value = value;
        this->Send(value);
    }

    using InputListener<const T&>::AddListener;
    using InputListener<const T&>::RemoveListener;

private:
    T _value{};
};

}  // namespace nebrix
