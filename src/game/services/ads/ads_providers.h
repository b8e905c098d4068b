#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "game/services/ads/ads_rating.h"
#include "platform/ads.h"

namespace nebrix {

/// One advertisement slot, which keeps trying until it is loaded. It must live as long as the process.
class BaseAdsProvider {
public:
    using Action = std::function<void()>;
    using RequestFactory = std::function<platform::AdRequest()>;

    BaseAdsProvider(const BaseAdsProvider&) = delete;
    virtual ~BaseAdsProvider() = default;

    /// Each chooses between the kids' and the general unit id.
    void SetTempId(bool isChild) { _isChild = isChild; }
    void SetRating(const ADSRating& rating) { SetTempId(rating.tagForChildDirectedTreatment); }

    void Activate(const ADSRating& rating, bool isNeedLoad);
    bool IsLoaded() const { return _ad && _ad->CanShow(); }
    virtual void Load();
    void Remove() { _ad.reset(); }

protected:
    /// The service's notifications about one showing, so that a wait can never answer a later one.
    struct Showing {
        bool isRewarded = false;
        bool isClose = false;
    };

    BaseAdsProvider(platform::AdKind kind, RequestFactory createRequest, std::string kidsId, std::string generalId);

    bool isLoading() const { return _isLoading; }
    /// Shows the loaded advertisement. On an error the slot is emptied and the result is null.
    std::shared_ptr<const Showing> Show();
    engine::Routine WaitingClosed(std::shared_ptr<const Showing> showing, Action onClose);

private:
    engine::Routine WaitLoading();
    engine::Routine WaitingBeforeLoading();
    engine::Routine WaitingNetwork();

    platform::AdKind _kind;
    RequestFactory _createRequest;
    std::string _kidsId;
    std::string _generalId;
    bool _isChild = true;
    std::unique_ptr<platform::Ad> _ad;
    bool _isLoading = false;
    /// Failed loads since the last success.
    int _waitIteration = 0;
};

/// Stays empty after a showing until it is asked to load again.
class InterstitialAdProvider final : public BaseAdsProvider {
public:
    InterstitialAdProvider(RequestFactory createRequest, std::string kidsId, std::string generalId);

    void Load() override;
    /// When false, `onClose` never runs.
    bool TryShow(Action onClose);
};

/// Loads again as soon as a showing ends or fails.
class RewardedAdProvider final : public BaseAdsProvider {
public:
    RewardedAdProvider(RequestFactory createRequest, std::string kidsId, std::string generalId);

    /// When false, neither callback runs.
    bool TryShow(Action onRewarded, Action onClose);

private:
    static engine::Routine WaitingRewarded(std::shared_ptr<const Showing> showing, Action onRewarded);
};

}  // namespace nebrix
