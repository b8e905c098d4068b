#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text_format.h"
#include "platform/analytics.h"

namespace nebrix {

/// One name-value pair of an event. An int and a float travel as numbers and everything else as text: booleans as
/// "True" or "False", enumerations by name.
struct EventPair {
    EventPair(std::string name, std::nullptr_t) : name(std::move(name)) {}
    template <class T>
    EventPair(std::string name, const T& value) : name(std::move(name)) {
        if constexpr (std::same_as<T, float>) {
            this->value = value;
        } else if constexpr (std::same_as<T, int> || (std::is_class_v<T> && std::convertible_to<T, int>)) {
            this->value = static_cast<int>(value);
        } else {
            this->value = engine::ToText(value);
        }
    }

    std::string name;
    platform::AnalyticsValue value;
};

using EventData = std::vector<EventPair>;

/// The game's one way to analytics: `SendCustom("ShowLeaderboard", {{"Action", "Open"}})`.
class BaseAnalyticsController {
public:
    /// Never fails. The event is dropped before the services are ready, and when it names a pair twice.
    static void SendCustom(const std::string& eventName, const EventData& eventData = {});
    /// Sends every value as text, with it and the name cut short before `wordCheck`: "Hole(Clone)" becomes "Hole".
    static void SendCustom(std::string eventName, EventData eventData, std::string_view wordCheck);

private:
    static platform::AnalyticsPairs ToDictionary(const EventData& eventData);
    static void CheckClone(std::string& objectName, std::string_view wordCheck);
    static void CheckClone(EventData& eventData, std::string_view wordCheck);
};

}  // namespace nebrix
