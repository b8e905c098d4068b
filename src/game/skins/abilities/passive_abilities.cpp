/*
 * Answers the match's questions about passive abilities by rolling against a chance or scaling a
 * number that the match passes in. A failed roll returns false and leaves the match's values as
 * they were. Success is reported through the base class, except for early booster drops, and the
 * camera ability reports whenever it is asked.
 */
#include "game/skins/abilities/passive_abilities.h"

#include "engine/base/random.h"
#include "engine/host/screen.h"
#include "game/core/state/local_information.h"
#include "game/skins/abilities/ability_parameters.h"

namespace nebrix {
namespace {

/// The first drops of a match could have come without the ability, so it takes no credit for them.
constexpr int kUnannouncedDrops = 3;

}  // namespace

NEBRIX_ABILITY(HungerAbility);
NEBRIX_ABILITY(X2LvlUpAbility);
NEBRIX_ABILITY(RespawnAbility);
NEBRIX_ABILITY(BoosterSeekerAbility);
NEBRIX_ABILITY(EagleEyeAbility);

void HungerAbility::Describe(engine::Fields& fields) {
    ChanceAbility::Describe(fields);
    fields.Required("modifier", modifier).Range(1);
}

bool HungerAbility::GetNewScoreAmount(int& amount) const {
    if (!Draw()) return false;
    // A modifier of 1.5 turns 5 into 7.5 and then 8, while 3 becomes 4.5 and then 4, because
    // halves go to the even number.
    amount = static_cast<int>(engine::RoundHalfEven(modifier * static_cast<float>(amount)));
    ReportMoment();
    return true;
}

bool LuckAbility::TryGetChance() const {
    if (engine::Dice().Value() >= chance) return false;
    ReportMoment();
    return true;
}

void BoosterSeekerAbility::Describe(engine::Fields& fields) {
    fields.Required("chance", chance).Range(0, 1);
}

bool BoosterSeekerAbility::IsGotBooster(int dropsSoFar) const {
    // The length test comes first and keeps the index inside the list: with three entries, a count
    // of 3 is refused without a roll.
    if (dropsSoFar >= std::ssize(chance) || engine::Dice().Value() > chance[dropsSoFar]) return false;
    const int drops = LocalInformation::additionalBoostersCount + LocalInformation::additionalBoostersAbilityCount;
    // Both counters are summed: at 2 and 1 the drop is granted silently, at 2 and 2 it is
    // reported.
    if (drops > kUnannouncedDrops) ReportMoment();
    return true;
}

void EagleEyeAbility::Describe(engine::Fields& fields) {
    fields.Required("modifier", modifier).Range(1);
    fields.Required("portraitModifier", portraitModifier).Range(1);
}

float EagleEyeAbility::GetNewCameraSize(float fieldOfView) const {
    ReportStart();
    return fieldOfView * (engine::Screen::IsLandscape() ? modifier : portraitModifier);
}

}  // namespace nebrix
