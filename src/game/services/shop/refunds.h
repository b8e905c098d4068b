#pragma once

namespace nebrix {

/// The purchases that the store takes back. A refund waits for a menu scene that stands: a change of scene under way
/// would not hear of what it takes back, and a match ends as the match that it began as. Each is stored with what it
/// took back before the store hears that it was taken in, so that one that the store brings again, after the game
/// died in between, is taken in once.
class Refunds {
public:
    /// Hears the store from now on, and so of the refunds that waited for this start.
    static void Listen();
    /// Once a match is over, as the player leaves it: takes in what waits, but for a change of scene under way.
    static void TakeWaiting();
};

}  // namespace nebrix
