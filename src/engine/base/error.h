#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

/// A fault that the game cannot go on from. It ends the program with its one-line message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void LogCaught(std::string_view where, const std::exception& error);

/// Calls into game code. What it throws is logged as an error under the name that `where()` gives, and the frame
/// goes on; only a FatalError passes through.
template <class Call, class Where>
void Guard(Call&& call, Where&& where) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        LogCaught(where(), error);
    }
}

/// A class's name as written in the source, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
