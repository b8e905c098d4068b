#pragma once

namespace nebrix {

/// Counts the pleasant moments of this run, to ask for a rating at a good one.
class RateUsController {
public:
    static int rateUsScore();
    static void SetRateUsScore(int score);
    static void AddRateUsScore(int delta) { SetRateUsScore(rateUsScore() + delta); }

    /// The moment is good, the last prompt is long enough ago, and the player has never rated.
    static bool IsShowRateUs();
    static void OnShowRateUs();
    static bool LoadIsRated();
    static void SaveIsRated();

private:
    static bool isRateUsGoodMoment();
    static bool IsRateUsFrequencyCorrect();
};

}  // namespace nebrix
