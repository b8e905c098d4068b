#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/text_format.h"
#include "platform/analytics.h"

namespace platform::desktop {

using Json = nlohmann::ordered_json;

/// On one line. Bytes that are not UTF-8 are replaced rather than refused.
inline std::string ToLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// 0.1f as 0.1, not as 0.10000000149.
inline double Widen(float number) {
    return engine::ParseDouble(engine::ToText(number)).value_or(number);
}

inline Json ToJson(const AnalyticsPairs& pairs) {
    Json json = Json::object();
    for (const auto& [name, value] : pairs) {
        Json& field = json[name];
        if (const auto* text = std::get_if<std::string>(&value)) field = *text;
        if (const auto* number = std::get_if<int>(&value)) field = *number;
        if (const auto* number = std::get_if<float>(&value)) field = Widen(*number);
    }
    return json;
}

}  // namespace platform::desktop
