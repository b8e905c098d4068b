#pragma once

#include "engine/base/signal.h"

// TODO: in-match boosters
namespace nebrix {

struct SpeedBoosterCharacteristics;

class SpeedBooster {
public:
    static inline engine::Signal<const SpeedBoosterCharacteristics&> activated;
    static inline engine::Signal<> deactivated;
};

class SuperSpeedUpBooster {
public:
    static inline engine::Signal<const SpeedBoosterCharacteristics&> activated;
    static inline engine::Signal<> deactivated;
};

}  // namespace nebrix
