/*
 * Sends an event to the platform in two ways: once whole, as a dictionary, and once more for each
 * pair. The overload with a word to cut trims its own copies of the name and values and passes
 * them to the plain one. There, standard exceptions end as a logged warning, so a badly formed
 * event does not disturb the game code that sent it.
 */
#include "game/services/analytics/base_analytics_controller.h"

#include "engine/base/log.h"
#include "game/services/analytics/game_crash_reports.h"

namespace nebrix {
namespace {

bool HasValue(const EventPair& pair) {
    return !std::holds_alternative<std::monostate>(pair.value);
}

std::string TextOf(const platform::AnalyticsValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return engine::ToText(*number);
    if (const auto* number = std::get_if<float>(&value)) return engine::ToText(*number);
    // The value must be set: an empty one would make std::get throw.
    return std::get<std::string>(value);
}

}  // namespace

void BaseAnalyticsController::SendCustom(const std::string& eventName, const EventData& eventData) {
    if (!GameCrashReports::IsDependencyReady()) return;
    try {
        // The dictionary is built before the call is made, so a repeated name throws before
        // anything has been sent.
        platform::Analytics::RecordEvent(eventName, ToDictionary(eventData));
        for (const EventPair& pair : eventData) {
            // By now the whole event and the pairs before this one have gone out; the remaining
            // pairs are not logged.
            if (!HasValue(pair)) throw std::invalid_argument(fmt::format("\"{}\" has no value", pair.name));
            platform::Analytics::LogEvent(eventName, pair.name, pair.value);
        }
        engine::Log::Info("AnalyticsEvent: {}", eventName);
    } catch (const std::exception& error) {
        engine::Log::Warning("The analytics event \"{}\" failed: {}", eventName, error.what());
    }
}

void BaseAnalyticsController::SendCustom(std::string eventName, EventData eventData, std::string_view wordCheck) {
    CheckClone(eventData, wordCheck);
    CheckClone(eventName, wordCheck);
    SendCustom(eventName, eventData);
}

platform::AnalyticsPairs BaseAnalyticsController::ToDictionary(const EventData& eventData) {
    platform::AnalyticsPairs dictionary;
    for (const auto& [name, value] : eventData) {
        if (dictionary.Contains(name)) throw std::invalid_argument(fmt::format("\"{}\" is named twice", name));
        dictionary[name] = value;
    }
    return dictionary;
}

void BaseAnalyticsController::CheckClone(std::string& objectName, std::string_view wordCheck) {
    const size_t found = objectName.find(wordCheck);
    // The character before the word, a bracket or a blank, goes with it.
    if (found != std::string::npos) objectName.resize(found > 0 ? found - 1 : 0);
}

void BaseAnalyticsController::CheckClone(EventData& eventData, std::string_view wordCheck) {
    for (EventPair& pair : eventData) {
        // Left as it is for SendCustom to reject; TextOf would throw here, outside the try block.
        if (!HasValue(pair)) continue;
        std::string text = TextOf(pair.value);
        CheckClone(text, wordCheck);
        pair.value = std::move(text);
    }
}

}  // namespace nebrix
