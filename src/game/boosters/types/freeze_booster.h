#pragma once

// TODO: in-match boosters
namespace nebrix {

class FreezeBooster {
public:
    static inline bool isActive = false;
};

}  // namespace nebrix
