#pragma once

// TODO: in-match boosters
namespace nebrix {

class AutoplayBooster {
public:
    static void ForceSetAutoplay(bool active) { isActive = active; }

    static inline bool isActive = false;
};

class SuperAutoPlayBooster {
public:
    static inline bool isActive = false;
};

}  // namespace nebrix
