#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/fields.h"

namespace nebrix {

// The names below are pieces of text terms, spelling included. `None` means "not set".
// clang-format off
enum class ObjectGroup : uint8_t {
    None, animals, buildings, enemies, people, cars, orcs, undeads, plants,
};

enum class ObjectColor : uint8_t {
    None, white, black, gray, red, green, blue, yellow, brown, pink,
};

enum class BaseTypeEnum : uint8_t {
    None, cows, houses, trees, tables, ambulances, armchairs, beds, boats, buildingCrane, fences, ferrisWheel,
    fireTrucks, garbageTruck, helicopters, hydrants, policeCars, ruinedBuildings, slicesOfPizza, streetlights, tanks,
    taxis, cop, fire, fireman, fisherman, fox, trashcan, buses, burningHouse, policeCarInGarbageTruck,
    manRunningAwayFromBull, fountains, concreteMixingMachines, basketballFields, pigs, kittens, horses, manRidingPig,
    blackCat, lifebuoys, shells, palms, windmill, coffeshop, tombstone, crag, tower, orcKing, undeadKing, cook, lamp,
    bird, cactus, harvester, balloon, dinos, motorcycle, zombie, ruinedCar, dogs,
};

enum class UniqueObjets : uint8_t {
    None, Townhall, Giant_Skull, Ferris_Wheel, Lighthouse, Sailboat, Fisherman, Binoculars, Blue_Harvester, Boxer,
    Broken_Plane, Broken_Train, Broken_Windmill, Building_Crane, Burger, Burning_Car, Burning_House, Burning_Totem,
    Canister, Car, Car_on_Fence, Chasing_Dog, Chasing_Zombie, Church, Coffee_house, Cowboy, Cristmass_Tree, Drone,
    Drowning_Man, Elf_Tower, Fire, Fire_Station, Fishing_Boat, Forest_house, Frankenstein, Frozen_Tyrex, Giant_Goblin,
    Giant_Tree, GingerBread_in_Water, grave_Coffee, Ice_Cream_Cart, Japan_Gate, King_on_Deer, King_Sarcofag, Library,
    Life_Tree, Man_in_Bath, Man_on_Pig, Man_on_Roof, Man_run_from_Bull, Monument, Motorcycle, New_Building, Orc_King,
    Pig_on_Barn, Pink_Chair, Plane_on_House, Plane_on_Tree, Police_Boat, Police_in_Garbage, Police_Shield, Portal,
    Power_Flower, Pterodactyl_House, Rabbit_Man, Ruins, Rusty_Tank, Santa_Claus, Horse_Statue, Skeleton_King,
    Stuck_Statue, Table_With_Sword, Tank_on_Roof, Time_Tower, Train, Treasure_Chest, Windmill, Witch_on_Trone,
};
// clang-format on

/// What a swallowable object is, and what a task counts.
/// In data, by its names alone, `cows` or `[cows, white, animals]`.
struct ObjectType {
    bool uniqueObject = false;
    UniqueObjets uniqueObjectType = UniqueObjets::None;
    BaseTypeEnum baseType = BaseTypeEnum::None;
    ObjectColor baseColor = ObjectColor::None;
    ObjectGroup baseGroup = ObjectGroup::None;

    bool IsUnique() const { return uniqueObjectType != UniqueObjets::None; }
    /// Sets the one criterion that has a member of exactly this name; false when none has.
    bool SetByName(std::string_view name);

    /// `uniqueObject` is not compared.
    bool operator==(const ObjectType& other) const;
};

}  // namespace nebrix

template <>
struct engine::Codec<nebrix::ObjectType> {
    static void Load(nebrix::ObjectType& type, const DataNode& data, const LoadContext& context);
};
