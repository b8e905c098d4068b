#pragma once

#include <cstdint>

namespace nebrix {

// clang-format off
/// The kind of a location, which is not its slot in the story: Town is kind 0 but slot 1. The names are storage keys.
enum class Locations : uint8_t {
    Town, Farm, Military, House, City, Forest, Candy, Soon, Park, All, Paris, Western, Winter, Castle, Goblins, Necro,
    Farm2, Town2, City2, Tutorial, Dino, Military2, Forest2, House2, Apocalypse, Candy2, ELVES, Dungeon,
};
// clang-format on

}  // namespace nebrix
