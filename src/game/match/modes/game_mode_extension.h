#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/match/modes/game_mode_types.h"

namespace nebrix {

// The locations on which each timed event is played, in the order of its mode codes.
enum class ZintsEventType : uint8_t { Castle, Town };
enum class OddityEventType : uint8_t { Farm, Town, Paris, Castle, Necro };
enum class CollectingObjectsEventType : uint8_t { House, Candy, Park, Western, Farm2 };
enum class EnemiesHuntEventType : uint8_t { Military, Forest, Park, Winter, Goblins };
enum class TimeIncreasingEventType : uint8_t { Military, Town2, Candy, Western };

struct TutorialModeParameter;
using TutorialOrder = std::vector<TutorialModeParameter>;

struct ModeTerms {
    std::string_view name;
    std::string_view description;
};

class GameModeExtension {
public:
    /// A timed event or the VIP package's match.
    static bool IsEvent(GameModeTypes mode);
    static bool IsZintsEvent(GameModeTypes mode);
    static bool IsOddityEvent(GameModeTypes mode);
    static bool IsCollectingObjectsEvent(GameModeTypes mode);
    static bool IsEnemiesHuntEvent(GameModeTypes mode);
    static bool IsTimeIncreasingEvent(GameModeTypes mode);

    /// A mode of another family gives the first location, so test the family first.
    static ZintsEventType ConvertToZintsEvent(GameModeTypes mode);
    static OddityEventType ConvertToOddityEvent(GameModeTypes mode);
    static CollectingObjectsEventType ConvertToCollectingObjectsEvent(GameModeTypes mode);
    static EnemiesHuntEventType ConvertToHuntEvent(GameModeTypes mode);
    static TimeIncreasingEventType ConvertToTimeIncreasingEvent(GameModeTypes mode);

    /// For the menus. Both are empty for a mode that they do not describe.
    static ModeTerms GetModeTerm(GameModeTypes mode);

    static std::string ConvertTutorialOrderToString(const TutorialOrder& order);
    /// The default, unless the text lists exactly five tutorial modes, each with its time.
    static TutorialOrder ConvertStringToTutorialOrder(std::string_view text, const TutorialOrder& defaultOrder);
};

}  // namespace nebrix
