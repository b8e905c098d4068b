/*
 * Checks how match outcomes become scores and how saved scores move the global difficulty level.
 * The level and the scores live in the preferences, so each test case writes its start values
 * there and reads the results back.
 */
#include "game/match/difficulty/game_difficulty.h"
#include "game/match/difficulty/global_difficulty.h"
#include "platform/preferences.h"
#include "support/harness.h"

namespace nebrix {
namespace {

void SetComfortChance(int percent) {
    platform::Prefs().SetInt("DifficultyComfortZone_ChanceToIncreaseLevel", percent);
}

TEST(Difficulty, ScoresAMatchByItsOutcome) {
    EXPECT_EQ((MatchOutcome{.playerWasEaten = true, .place = 3}.Scores()), -40);
    EXPECT_EQ((MatchOutcome{.isFirstTaskFinished = true, .isSolo = true}.Scores()), 10);
    EXPECT_EQ((MatchOutcome{.isFirstTaskFinished = true, .place = 1, .killsLead = 30}.Scores()), 14);
    EXPECT_EQ((MatchOutcome{.wasFirstTaskCompleted = true, .isFirstTaskFinished = true, .place = 2}.Scores()), -4);
}

TEST(Difficulty, MovesAtTheThresholdsAndStaysInRange) {
    DifficultyBase design;
    design.levelIncreaseScores = 25;
    design.levelDecreaseScores = -30;
    design.levelDoubleDecreaseScores = -60;
    struct Case {
        int from, scores, to, kept;
    };
    // Reaching a threshold is enough: 25 moves up, 24 is merely kept. A move clears the scores,
    // even when -60 from level 1 stops at 0. Where no move is possible, at 0 or at 8, the scores
    // stay.
    for (const Case& it : {Case{4, 25, 5, 0}, Case{4, 24, 4, 24}, Case{4, -30, 3, 0}, Case{4, -60, 2, 0},
                           Case{1, -60, 0, 0}, Case{0, -60, 0, -60}, Case{8, 99, 8, 99}}) {
        // At chance 0 the levels below follow from the thresholds alone.
        SetComfortChance(0);
        platform::Prefs().SetInt("GlobalDifficultyLevel", it.from);
        platform::Prefs().SetInt("GlobalDifficultyScores", 0);
        GlobalDifficulty(design).AddScores(it.scores);
        EXPECT_EQ(GlobalDifficulty(design).levelIndex(), it.to) << it.scores;
        EXPECT_EQ(platform::Prefs().GetInt("GlobalDifficultyScores"), it.kept) << it.scores;
    }
}

TEST(Difficulty, TheComfortZoneEndsWithinEightMatchesAndEveryThirdStepIsDouble) {
    for (const int expected : {2, 1, 1, 2}) {
        std::optional<int> step;
        // If eight tries bring no step, the optional stays empty and the comparison fails.
        for (int match = 0; match < 8 && !step; ++match) step = DifficultyComfortZone::TryIncreaseLevel();
        EXPECT_EQ(step, expected);
    }
}

}  // namespace
}  // namespace nebrix
