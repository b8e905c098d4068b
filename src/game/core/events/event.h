#pragma once

#include <string_view>

namespace nebrix {

/// A name on the event bus, together with the arguments that travel under it.
template <class... Args>
struct Event {
    std::string_view name;
};

}  // namespace nebrix
