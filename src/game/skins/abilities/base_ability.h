#pragma once

#include <array>

#include "game/skins/abilities/skin_ability.h"

namespace nebrix {

/// What all abilities share: they tell the HUD what they do.
class BaseAbility : public ISkinAbility {
protected:
    /// For an effect that is over at once.
    void ReportMoment() const;
    /// For one that lasts until ReportEnd or ReportCanceled, or to the end of the match.
    void ReportStart() const;
    void ReportEnd() const;
    void ReportCanceled() const;
};

/// An ability that is at work for the whole match.
class ConstantAbility : public BaseAbility {
public:
    RarityType rarity() const override { return RarityType::Frequent; }
};

/// An ability that acts by luck.
class ChanceAbility : public BaseAbility {
public:
    RarityType rarity() const override { return RarityType::Rare; }
    void Describe(engine::Fields& fields) { fields.Required("chance", chance).Range(0, 1); }

    float chance = 0;

protected:
    bool Draw() const;
    float percent() const { return chance * 100; }
};

}  // namespace nebrix
