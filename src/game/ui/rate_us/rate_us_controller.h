#pragma once

#include <algorithm>

namespace nebrix {

/// Counts the pleasant moments of this run, to ask for a rating at a good one.
class RateUsController {
public:
    static int rateUsScore() { return _rateUsScore; }
    static void SetRateUsScore(int score) { _rateUsScore = std::max(score, 0); }
    static void AddRateUsScore(int delta) { SetRateUsScore(_rateUsScore + delta); }

private:
    static inline int _rateUsScore = 0;
};

}  // namespace nebrix
