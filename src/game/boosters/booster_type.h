#pragma once

#include <cstdint>

namespace nebrix {

/// The names are storage keys and catalogue paths, and the values index the saved unlock records.
enum class BoosterType : uint8_t {
    Speed,
    Freeze,
    Magneto,
    /// Retired: its stock was carried over to EnemyRadar.
    Killer,
    RewardUp,
    Immortal,
    Vampire,
    Autoplay,
    MaxSkin,
    Clone,
    EnemyRadar,
    SuperAutoPlay,
    SuperMagnet,
    SuperSpeedUp,
};

}  // namespace nebrix
