/*
 * Keeps, for each event name, one argument signature and the ordered listeners registered under
 * it. The public templates pass in type information and type-erased callbacks; adding, removing
 * and broadcasting all check the signature, which is what makes the cast back in Broadcast valid.
 * All calls share one table, built on first use, which empties itself when a scene unloads or the
 * run ends.
 */
#include "game/core/events/messenger.h"

#include <fmt/format.h>

#include <map>

#include "engine/host/application.h"
#include "engine/scene/scenes.h"

namespace nebrix {

struct Messenger::Table {
    struct Chain {
        // Type information lives as long as the program, so the pointer cannot dangle. Compare
        // what it points to, not the pointers, as one type may have several such objects.
        const std::type_info* signature;
        /// Never empty: a name leaves the table with its last listener.
        std::vector<Entry> listeners;
    };

    Table() {
        engine::Scenes::onUnloaded().ConnectForever([this] { eventTable.clear(); });
        engine::Application::onRunEnded().ConnectForever([this] { eventTable.clear(); });
    }

    std::map<std::string, Chain, std::less<>> eventTable;
};

Messenger::Table& Messenger::table() {
    static Table table;
    return table;
}

bool Messenger::IsKnown(std::string_view name) {
    return table().eventTable.contains(name);
}

void Messenger::Add(std::string_view name, const std::type_info& signature, Entry entry) {
    Table::Chain& chain = table().eventTable.try_emplace(std::string(name), Table::Chain{&signature, {}}).first->second;
    // A new name has just taken this signature and cannot fail the test, so the throw leaves no
    // empty chain behind.
    if (*chain.signature != signature) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current listeners "
                        "have type {1} and listener being added has type {2}",
                        name, engine::TypeName(*chain.signature), engine::TypeName(signature)));
    }
    // Listeners whose owner is gone are swept out when the name gains another; until then
    // Broadcast skips them.
    std::erase_if(chain.listeners, [](const Entry& listener) { return listener.owner.IsExpired(); });
    chain.listeners.push_back(std::move(entry));
}

void Messenger::Remove(std::string_view name, const std::type_info& signature, engine::Handle owner,
                       engine::MethodKey method) {
    const auto found = table().eventTable.find(name);
    if (found == table().eventTable.end()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.", name));
    }
    auto& [chainSignature, listeners] = found->second;
    if (*chainSignature != signature) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                        "listeners have type {1} and listener being removed has type {2}",
                        name, engine::TypeName(*chainSignature), engine::TypeName(signature)));
    }
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                   [&](const Entry& entry) { return entry.owner == owner && entry.method == method; });
    // The base of a reverse iterator lies one element further on, hence the step first. With
    // listeners A, B, A, removing A finds index 2 and erases exactly that one. Without a match
    // nothing is removed and nothing is thrown.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    if (listeners.empty()) table().eventTable.erase(found);
}

// Returns a copy so that a listener may add, remove or unload a scene without disturbing the
// running loop. An unknown name gives an empty list, so broadcasting it does nothing.
std::vector<Messenger::Entry> Messenger::CopyChain(std::string_view name, const std::type_info& signature) {
    const auto found = table().eventTable.find(name);
    if (found == table().eventTable.end()) return {};
    if (*found->second.signature != signature) {
        throw BroadcastException(fmt::format(
            "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", name));
    }
    return found->second.listeners;
}

}  // namespace nebrix
