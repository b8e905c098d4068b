#pragma once

#include "game/skins/abilities/ability_hooks.h"
#include "game/skins/abilities/base_ability.h"

// Abilities that the match asks for an answer.
namespace nebrix {

/// Some bites score more.
class HungerAbility final : public ChanceAbility, public IOnEatSkinAbility {
public:
    RarityType rarity() const override { return RarityType::Frequent; }
    void Describe(engine::Fields& fields);
    std::array<float, 2> Stats() const { return {percent(), modifier}; }

    /// True when it has changed the amount.
    bool GetNewScoreAmount(int& amount) const;

    float modifier = 1;
};

/// Only answers yes or no; the match does the rest.
class LuckAbility : public ChanceAbility {
public:
    std::array<float, 1> Stats() const { return {percent()}; }
    bool TryGetChance() const;
};

/// A level-up counts twice.
class X2LvlUpAbility final : public LuckAbility {};

/// The player returns without the countdown.
class RespawnAbility final : public LuckAbility {};

/// Swallowed objects drop further boosters.
class BoosterSeekerAbility final : public BaseAbility {
public:
    RarityType rarity() const override { return RarityType::Rare; }
    void Describe(engine::Fields& fields);
    std::array<float, 2> Stats() const { return {chance.at(0) * 100, static_cast<float>(chance.size())}; }

    bool IsGotBooster(int dropsSoFar) const;

    /// One for each drop of a match.
    std::vector<float> chance;
};

/// The camera shows more.
class EagleEyeAbility final : public ConstantAbility {
public:
    void Describe(engine::Fields& fields);
    std::array<float, 1> Stats() const { return {modifier}; }

    float GetNewCameraSize(float fieldOfView) const;

    float modifier = 1;
    float portraitModifier = 1;
};

}  // namespace nebrix
