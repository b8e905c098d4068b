/*
 * Translates between event modes, families and sub-types. FindFamily is the single place that
 * sorts a mode into a family, and both FamilyOf and VariantsOf build on it.
 */
#include "game/events/event_family.h"

#include <optional>
#include <stdexcept>

#include "engine/base/enum.h"

namespace nebrix {
namespace {

/// Each family has a decade of the mode codes.
constexpr int kCodesPerFamily = 10;

std::optional<EventFamily> FindFamily(GameModeTypes mode) {
    if (GameModeExtension::IsZintsEvent(mode)) return EventFamily::GoldenFever;
    if (GameModeExtension::IsOddityEvent(mode)) return EventFamily::Oddity;
    if (GameModeExtension::IsCollectingObjectsEvent(mode)) return EventFamily::CollectingObjects;
    if (GameModeExtension::IsEnemiesHuntEvent(mode)) return EventFamily::EnemiesHunt;
    if (GameModeExtension::IsTimeIncreasingEvent(mode)) return EventFamily::TimeIncreasing;
    return std::nullopt;
}

}  // namespace

EventFamily FamilyOf(GameModeTypes event) {
    if (const auto family = FindFamily(event)) return *family;
    throw std::invalid_argument(engine::EnumName(event) + " is no event");
}

// Takes the last digit, so code 23 gives 3. It does not check that the mode is an event.
int SubTypeOf(GameModeTypes event) {
    return static_cast<int>(event) % kCodesPerFamily;
}

// Uses the sub-type as an index, so a family's variants must run from 0 without gaps. An index
// past the end throws std::out_of_range.
GameModeTypes ModeOf(ZintsEventType subType) {
    return VariantsOf(EventFamily::GoldenFever).at(static_cast<size_t>(subType));
}

GameModeTypes ModeOf(OddityEventType subType) {
    return VariantsOf(EventFamily::Oddity).at(static_cast<size_t>(subType));
}

std::vector<GameModeTypes> VariantsOf(EventFamily family) {
    std::vector<GameModeTypes> modes = engine::EnumValues<GameModeTypes>();
    // A mode that is no event yields nullopt, which differs from every family and is erased too.
    std::erase_if(modes, [family](GameModeTypes mode) { return FindFamily(mode) != family; });
    return modes;
}

}  // namespace nebrix
