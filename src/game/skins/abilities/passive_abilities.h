#pragma once

#include "game/skins/abilities/skin_ability.h"

// Abilities that the match asks for an answer.
// TODO: skin abilities
namespace nebrix {

class HungerAbility : public ISkinAbility {
public:
    /// True when it has changed the amount.
    bool GetNewScoreAmount(int& /*amount*/) { return false; }
};

class X2LvlUpAbility : public ISkinAbility {
public:
    bool TryGetChance() { return false; }
};

class RespawnAbility : public ISkinAbility {
public:
    bool TryGetChance() { return false; }
};

class BoosterSeekerAbility : public ISkinAbility {
public:
    bool IsGotBooster(int /*dropIndex*/) { return false; }
};

class EagleEyeAbility : public ISkinAbility {
public:
    float GetNewCameraSize(float fieldOfView) { return fieldOfView; }
};

}  // namespace nebrix
