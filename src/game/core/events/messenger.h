#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/signal.h"
#include "game/core/events/game_events.h"

namespace nebrix {

template <class... Args>
using Callback = std::function<void(Args...)>;

/// The event bus. Listeners run at once, in the order they were added, and end with their owner; all of them are
/// dropped at every scene load. Main thread only.
///     Messenger::AddListener(GameEvents::Winner, this, &GameManager::Winner);
///     Messenger::Broadcast(GameEvents::PlayerScoreAdd, food, level);
class Messenger {
public:
    /// One name was used with two signatures, or removed strictly without being known.
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    /// `listener` is a member function of `owner`, or any other callable; only the former can be removed again.
    template <class... Args, class Owner, class Function>
    static void AddListener(Event<Args...> event, Owner* owner, Function listener) {
        Entry entry{engine::Ref<Owner>(owner).handle(), {}, {}};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            entry.method = engine::MethodKey(listener);
            entry.callback = std::make_shared<Callback<Args...>>(std::bind_front(listener, owner));
        } else {
            entry.callback = std::make_shared<Callback<Args...>>(std::move(listener));
        }
        Add(event.name, typeid(void(Args...)), std::move(entry));
    }

    /// Removes the last such listener. Throws when nobody listens for the name.
    template <class... Args, class Owner, class Method>
    static void RemoveListener(Event<Args...> event, Owner* owner, Method method) {
        Remove(event.name, typeid(void(Args...)), engine::Ref<Owner>(owner).handle(), engine::MethodKey(method));
    }

    /// For clean-up, where a scene load may have dropped the name already.
    template <class... Args, class Owner, class Method>
    static void TryRemoveListener(Event<Args...> event, Owner* owner, Method method) {
        if (IsKnown(event.name)) RemoveListener(event, owner, method);
    }

    /// Listeners added or removed meanwhile count from the next broadcast. What a listener throws reaches the sender.
    template <class... Args>
    static void Broadcast(Event<Args...> event, std::type_identity_t<Args>... args) {
        for (const Entry& entry : CopyChain(event.name, typeid(void(Args...)))) {
            if (!entry.owner.IsExpired()) (*static_cast<const Callback<Args...>*>(entry.callback.get()))(args...);
        }
    }

private:
    struct Entry {
        engine::Handle owner;
        engine::MethodKey method;
        /// A Callback of the chain's signature.
        std::shared_ptr<const void> callback;
    };
    struct Table;

    static Table& table();
    static bool IsKnown(std::string_view name);
    static void Add(std::string_view name, const std::type_info& signature, Entry entry);
    static void Remove(std::string_view name, const std::type_info& signature, engine::Handle owner,
                       engine::MethodKey method);
    static std::vector<Entry> CopyChain(std::string_view name, const std::type_info& signature);
};

}  // namespace nebrix
