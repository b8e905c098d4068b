#pragma once

// The moments of a match at which the selected skin's ability may act.
namespace nebrix {

class Enemy;

class IOnStartSkinAbility {
public:
    virtual ~IOnStartSkinAbility() = default;
    virtual void Activate() = 0;
};

class IOnLevelUpSkinAbility {
public:
    virtual ~IOnLevelUpSkinAbility() = default;
    virtual void Activate() = 0;
};

class IOnRespawnSkinAbility {
public:
    virtual ~IOnRespawnSkinAbility() = default;
    virtual void Activate() = 0;
};

class IOnKillSkinAbility {
public:
    virtual ~IOnKillSkinAbility() = default;
    /// True when the ability has acted.
    virtual bool Activate(Enemy& eaten) = 0;
};

/// Marks an ability that the scoring of swallowed objects asks for.
class IOnEatSkinAbility {
public:
    virtual ~IOnEatSkinAbility() = default;
};

class IOnKilledSkinAbility {
public:
    virtual ~IOnKilledSkinAbility() = default;
    /// True when the ability has saved the player.
    virtual bool Activate(Enemy& killer, bool isGameOver) = 0;
};

}  // namespace nebrix
