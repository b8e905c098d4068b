#pragma once

namespace nebrix {

/// What kind of match is being played, as far as difficulty cares. Tutorial and event modes are of none.
struct MatchClass {
    static MatchClass Current();

    bool isStory = false;
    /// And so places.
    bool hasBots = false;
    bool hasManyEatableBots = false;
    bool isSolo = false;
};

}  // namespace nebrix
