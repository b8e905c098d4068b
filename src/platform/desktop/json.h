#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/analytics.h"

namespace platform::desktop {

using Json = nlohmann::ordered_json;

/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string ToLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline Json ToJson(const AnalyticsPairs& pairs) {
    Json json = Json::object();
    for (const auto& [name, value] : pairs) {
        Json& field = json[name];
        if (const auto* text = std::get_if<std::string>(&value)) field = *text;
        if (const auto* number = std::get_if<int64_t>(&value)) field = *number;
        if (const auto* number = std::get_if<double>(&value)) field = *number;
    }
    return json;
}

}  // namespace platform::desktop
