/*
 * Sends tutorial orders through their text form and back, checking that a valid order survives and
 * that a faulty one comes back empty, never shortened or repaired.
 */
#include "game/match/modes/game_mode_extension.h"

#include "game/match/modes/tutorial/tutorial_modes_container.h"
#include "support/harness.h"

namespace nebrix {
namespace {

using enum GameModeTypes;

TEST(GameModeExtension, ATutorialOrderIsFiveTutorialModes) {
    const auto parse = [](const TutorialOrder& order) {
        return GameModeExtension::ConvertStringToTutorialOrder(GameModeExtension::ConvertTutorialOrderToString(order),
                                                               {});
    };
    TutorialOrder order(5, {TutorialSolo, 45});
    ASSERT_EQ(parse(order).size(), 5u);
    EXPECT_EQ(parse(order).back().time, 45);
    // Four and six entries are both refused, as the length must be exactly five.
    EXPECT_TRUE(parse(TutorialOrder(4, order[0])).empty());
    EXPECT_TRUE(parse(TutorialOrder(6, order[0])).empty());
    // One bad time in the second entry discards all five, although the others keep a valid 45.
    for (const int time : {0, -5, 6000}) {
        TutorialOrder timed = order;
        timed[1].time = time;
        EXPECT_TRUE(parse(timed).empty()) << time;
    }
    order[2].mode = Classic;
    EXPECT_TRUE(parse(order).empty());
    EXPECT_TRUE(GameModeExtension::ConvertStringToTutorialOrder("<broken", {}).empty());
}

}  // namespace
}  // namespace nebrix
