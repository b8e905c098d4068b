#pragma once

#include <stdexcept>

#include "engine/data/codecs.h"
#include "game/skins/abilities/skin_ability.h"

namespace nebrix {

/// The catalogue of one ability. `Ability::Stats()` gives the values of the lines that `stats` names, in their order.
template <class Ability>
class AbilityParameters final : public BaseAbilityParameters {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("icon", icon);
        fields.Required("descriptionTerm", descriptionTerm);
        fields.Required("stats", _stats);
        fields.Required("levels", _levels);
    }

    void AfterLoad() override {
        if (_stats.size() != std::tuple_size_v<decltype(_levels.front().Stats())>) {
            throw std::invalid_argument("the ability has another number of stats");
        }
    }

    int levelsCount() const override { return static_cast<int>(_levels.size()); }
    ISkinAbility& GetData(int abilityLevel) override { return _levels.at(abilityLevel); }

    std::vector<SkinStatViewParameters> GetCharacteristicViewParameters(int abilityLevel) const override {
        std::vector<SkinStatViewParameters> lines = _stats;
        const auto values = _levels.at(abilityLevel).Stats();
        for (size_t line = 0; line < lines.size(); ++line) lines[line].value = values[line];
        return lines;
    }

private:
    std::vector<SkinStatViewParameters> _stats;
    std::vector<Ability> _levels;
};

}  // namespace nebrix

/// Lets a catalogue say `type: HunterAbilityParameters` for the class HunterAbility.
#define NEBRIX_ABILITY(Class) ENGINE_RECORD_AS(AbilityParameters<Class>, #Class "Parameters")
