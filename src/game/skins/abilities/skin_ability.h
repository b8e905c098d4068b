#pragma once

#include <vector>

#include "engine/data/record.h"
#include "engine/text/localization.h"
#include "engine/ui/sprite.h"

namespace nebrix {

/// How often an ability acts, which decides how the match announces it.
enum class RarityType { Frequent, Rare, Single };

/// One level of a skin's ability. The match asks the selected skin for the kind it needs at each hook point.
class ISkinAbility {
public:
    virtual ~ISkinAbility() = default;
    virtual RarityType rarity() const = 0;
    /// The HUD veils the screen while this one lasts.
    virtual bool isRevengeSpirit() const { return false; }
};

/// One line of an ability's numbers on a screen.
struct SkinStatViewParameters {
    float value = 0;
    engine::Sprite icon;
    engine::Term term;

    void Describe(engine::Fields& fields) {
        fields.Required("icon", icon);
        fields.Required("term", term);
    }
};

/// The design data of an ability: one ISkinAbility for each of its levels, shared by every match.
class BaseAbilityParameters : public engine::Record {
public:
    virtual int levelsCount() const = 0;
    virtual ISkinAbility& GetData(int abilityLevel) = 0;
    virtual std::vector<SkinStatViewParameters> GetCharacteristicViewParameters(int abilityLevel) const = 0;

    engine::Term descriptionTerm;
    engine::Sprite icon;
};

}  // namespace nebrix
