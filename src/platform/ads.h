#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class AdKind { Interstitial, Rewarded };
enum class AdContentRating { G, PG, T, MA };

/// What holds for every request.
struct AdRequestConfiguration {
    bool childDirected = false;
    bool underAgeOfConsent = false;
    AdContentRating maxContentRating = AdContentRating::MA;
};

struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// A loaded advertisement, good for one showing. Dropping it destroys it.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    /// Covers the game and holds it. `onReward` comes at most once and before `onClosed`, which always comes.
    /// On an error it returns false and neither comes.
    virtual bool Show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
};

/// The advertising service. On the desktop an advertisement is a placeholder card.
class Ads {
public:
    /// `onReady` never comes when the service cannot start.
    static void Initialize(std::function<void()> onReady);
    static void SetRequestConfiguration(const AdRequestConfiguration& configuration);
    static const AdRequestConfiguration& requestConfiguration();
    /// Answers with null when there is no advertisement to be had.
    static void Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                     std::function<void(std::unique_ptr<Ad>)> onLoaded);
};

}  // namespace platform
