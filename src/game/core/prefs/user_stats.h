#pragma once

namespace nebrix {

class UserStats {
public:
    /// From 1. It rises by one in a run that starts a day or more after the run that last raised it.
    static int daysOfPlay();
    /// Counts this run, if that has not happened yet.
    static void Init() { daysOfPlay(); }
};

}  // namespace nebrix
