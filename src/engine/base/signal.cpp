/*
 * Describes listeners by owner and ends subscriptions by flagging them, leaving the signal's list
 * untouched.
 */
#include "engine/base/signal.h"

namespace engine {

std::string Listener::Describe() const {
    return "a listener of " + DescribeOwner(owner);
}

void Connection::Disconnect() {
    if (const auto listener = _listener.lock()) listener->removed = true;
}

}  // namespace engine
