#pragma once

#include <string>
#include <string_view>

namespace nebrix {

/// The stored bests of one mode on one location. Each check stores a better value and tells how the match compares.
class BestResults {
public:
    struct Verdict {
        bool isNewRecord = false;
        /// The stored value, as it is shown.
        std::string best;
    };

    static BestResults OfCurrentMatch();
    /// "m:ss" with any number of minutes; 0 for any other text.
    static int ParseClock(std::string_view text);

    BestResults(std::string_view location, std::string_view mode);

    Verdict CheckPoints(int points) const;
    Verdict CheckKills(int kills) const;
    Verdict CheckPercent(float percent) const;
    /// Lower is better; `worst` stands in while nothing is stored.
    Verdict CheckPlace(int place, int worst) const;
    /// Lower is better, but a time within a minute is not kept as a best to beat.
    Verdict CheckTime(int seconds) const;

    float bestPercent() const;

private:
    std::string Key(std::string_view suffix) const { return _prefix + std::string(suffix); }
    Verdict CheckHighest(std::string_view suffix, int value) const;

    std::string _prefix;
};

}  // namespace nebrix
