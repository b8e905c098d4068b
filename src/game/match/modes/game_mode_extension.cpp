/*
 * Sorts game modes into families by the numeric range of their codes, and names, stores and reads
 * back modes on that basis. The family tests and the conversions to location enums share one table
 * of ranges, so a family's codes must run without gaps and in the same order as its location enum.
 * Menu terms come from a plain switch. The tutorial's order goes to XML and back, and reading it
 * is all or nothing: one bad level gives the whole default order.
 */
#include "game/match/modes/game_mode_extension.h"

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "game/core/remote/rs_controller.h"
#include "game/match/modes/tutorial/tutorial_modes_container.h"

namespace nebrix {
namespace {

using enum GameModeTypes;

constexpr size_t kTutorialLevels = 5;
constexpr std::string_view kOwnOrder = "the tutorial's own order";

// Both ends belong to the range.
struct Family {
    GameModeTypes first;
    GameModeTypes last;

    bool Has(GameModeTypes mode) const { return mode >= first && mode <= last; }
    template <class SubType>
    SubType IndexOf(GameModeTypes mode) const {
        // The offset from the first code is the location's value: EventOddityParis is 22, the
        // family starts at 20, and 2 is OddityEventType::Paris. A mode outside the range gives 0,
        // which can't be told from the real first location.
        return static_cast<SubType>(Has(mode) ? static_cast<int>(mode) - static_cast<int>(first) : 0);
    }
};

// Runs from 10 to 63 across all the event families, and so takes in the VIP modes 50 and 51, which
// have no range of their own here. An event family with codes above 63 would need a new upper end.
constexpr Family kEvents{EventZintsCastle, EventTimeIncreasingWestern};
constexpr Family kZints{EventZintsCastle, EventZintsTown};
constexpr Family kOddity{EventOddityFarm, EventOddityNecro};
constexpr Family kCollecting{EventCollectingObjectsHouse, EventCollectingObjectsFarm2};
constexpr Family kHunt{EventEnemiesHuntMilitary, EventEnemiesHuntGoblins};
constexpr Family kTimeRace{EventTimeIncreasingMilitary, EventTimeIncreasingWestern};
constexpr Family kTutorial{TutorialDeathMatch, TutorialPvP};

}  // namespace

bool GameModeExtension::IsEvent(GameModeTypes mode) {
    return kEvents.Has(mode);
}

bool GameModeExtension::IsZintsEvent(GameModeTypes mode) {
    return kZints.Has(mode);
}

bool GameModeExtension::IsOddityEvent(GameModeTypes mode) {
    return kOddity.Has(mode);
}

bool GameModeExtension::IsCollectingObjectsEvent(GameModeTypes mode) {
    return kCollecting.Has(mode);
}

bool GameModeExtension::IsEnemiesHuntEvent(GameModeTypes mode) {
    return kHunt.Has(mode);
}

bool GameModeExtension::IsTimeIncreasingEvent(GameModeTypes mode) {
    return kTimeRace.Has(mode);
}

ZintsEventType GameModeExtension::ConvertToZintsEvent(GameModeTypes mode) {
    return kZints.IndexOf<ZintsEventType>(mode);
}

OddityEventType GameModeExtension::ConvertToOddityEvent(GameModeTypes mode) {
    return kOddity.IndexOf<OddityEventType>(mode);
}

CollectingObjectsEventType GameModeExtension::ConvertToCollectingObjectsEvent(GameModeTypes mode) {
    return kCollecting.IndexOf<CollectingObjectsEventType>(mode);
}

EnemiesHuntEventType GameModeExtension::ConvertToHuntEvent(GameModeTypes mode) {
    return kHunt.IndexOf<EnemiesHuntEventType>(mode);
}

TimeIncreasingEventType GameModeExtension::ConvertToTimeIncreasingEvent(GameModeTypes mode) {
    return kTimeRace.IndexOf<TimeIncreasingEventType>(mode);
}

// A tutorial mode shares the terms of the ordinary mode it teaches. Events and Elimination fall to
// the default and get empty views. The filled views point at string literals, so a caller may keep
// them.
ModeTerms GameModeExtension::GetModeTerm(GameModeTypes mode) {
    switch (mode) {
        case Classic: return {"Modes/Classic", "Modes/ClassicDesc"};
        case DeathMatch:
        case TutorialDeathMatch: return {"Modes/PreDeathmatch", "Modes/PreDeathmatchDesc"};
        case BattleRoyale:
        case TutorialBattleRoyale: return {"Modes/PreRoyalBattle", "Modes/PreRoyalBattleDesc"};
        case Solo:
        case TutorialSolo: return {"Modes/PreSolo", "Modes/PreSoloDesc"};
        case Unlimited:
        case TutorialUnlimited: return {"Modes/PreUnlimited", "Modes/PreUnlimitedDesc"};
        case PvP:
        case TutorialPvP: return {"Modes/PrePVP", "Modes/PrePVPDesc"};
        case PvPUnlimited: return {"Modes/DuelUnlimit", "Modes/DuelUnlimitDesk"};
        default: return {};
    }
}

// The children follow the order of the list, and ConvertStringToTutorialOrder fills its list in
// that same order.
std::string GameModeExtension::ConvertTutorialOrderToString(const TutorialOrder& order) {
    engine::XmlElement element{"tutorialModesOrderPref"};
    for (const TutorialModeParameter& level : order) element.children.push_back(level.ConvertToXElement());
    return element.ToString();
}

TutorialOrder GameModeExtension::ConvertStringToTutorialOrder(std::string_view text,
                                                              const TutorialOrder& defaultOrder) {
    // Empty text counts as no setting and gives the default without a warning.
    if (text.empty()) return defaultOrder;
    // Reports the problem and hands back the default, so that each check below can leave in one
    // statement.
    const auto refuse = [&](std::string_view problem) {
        RSController::WarnOfValue(RemoteKeysContainer::tutorialModesOrder, text, problem, kOwnOrder);
        return defaultOrder;
    };
    const auto element = engine::XmlElement::Parse(text);
    if (!element) return refuse("is not well formed");
    TutorialOrder order;
    for (const engine::XmlElement& level : element->children) {
        const auto mode = engine::ParseEnum<GameModeTypes>(level.name);
        // The test for a missing value must come first, since the range test dereferences it. An
        // ordinary mode is refused as well: Solo has code 4, outside 100 to 104.
        if (!mode || !kTutorial.Has(*mode)) return refuse(fmt::format("names no tutorial mode '{}'", level.name));
        const auto time = level.Int("time");
        if (!time) return refuse(fmt::format("gives {} no whole time", level.name));
        // This exit does not go through refuse, because IsInRange itself receives the key, the
        // fallback's description and the level's name.
        if (!RSController::IsInRange(RemoteKeysContainer::tutorialModesOrder, *time, kOwnOrder, level.name))
            return defaultOrder;
        order.push_back({*mode, *time});
    }
    // Checked after the levels, so a faulty level is reported ahead of a wrong count.
    if (order.size() != kTutorialLevels)
        return refuse(fmt::format("lists {} of the {} levels", order.size(), kTutorialLevels));
    return order;
}

}  // namespace nebrix
