/*
 * Writes caught exceptions to the log as one line and turns runtime type information into short
 * class names.
 */
#include "engine/base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/log.h"

namespace engine {

void LogCaught(std::string_view where, const std::exception& error) {
    Log::Error("{}: {}", where, error.what());
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    const std::string name = text ? text.get() : type.name();
    // Searching back from the first '<' leaves scopes inside template arguments alone:
    // "engine::Ref<game::Unit>" gives "Ref<game::Unit>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace engine
