/*
 * Ties each scene to the number under which it is loaded: an enumerator's position is its build
 * index, so Loading is 0 and Map is 2, and an insertion shifts all that follow.
 */
#pragma once

#include <cstdint>

namespace nebrix {

/// The scenes of data/scenes/, by build index.
enum class BuildScenes : uint8_t {
    Loading,
    Start,
    Map,
    /// The free-play menu.
    Dzen,
    Roulette,
    Farm,
    Town,
    Military,
    House,
    City,
    Forest,
    Candy,
    Comics,
    Park,
    Paris,
    Western,
    Winter,
    Castle,
    Goblins,
    Necro,
    Farm_1,
    Town_1,
    City_1,
    CastleZints,
    TownZints,
    CandyZints,
    Dino,
    Military2,
    House2,
    Forest2,
    Apocalypse,
    Island,
    Elves,
    Dungeon,
    Tutorial,
};

constexpr int BuildIndex(BuildScenes scene) {
    return static_cast<int>(scene);
}

}  // namespace nebrix
