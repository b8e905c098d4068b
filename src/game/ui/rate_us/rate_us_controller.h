#pragma once

#include <algorithm>

namespace nebrix {

/// Counts the pleasant moments of this run, to ask for a rating at a good one.
class RateUsController {
public:
    static int rateUsScore() { return _rateUsScore; }
    static void SetRateUsScore(int score) { _rateUsScore = std::max(score, 0); }
    static void AddRateUsScore(int delta) { SetRateUsScore(_rateUsScore + delta); }

    /// The moment is good, the last prompt is long enough ago, and the player has never rated.
    static bool IsShowRateUs();
    static void OnShowRateUs();
    static bool LoadIsRated();
    static void SaveIsRated();

private:
    static bool isRateUsGoodMoment();
    static bool IsRateUsFrequencyCorrect();

    static inline int _rateUsScore = 0;
};

}  // namespace nebrix
