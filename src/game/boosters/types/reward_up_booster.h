#pragma once

// TODO: in-match boosters
namespace nebrix {

class RewardUpBooster {
public:
    static inline bool isActive = false;
};

}  // namespace nebrix
