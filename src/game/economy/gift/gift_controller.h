#pragma once

#include "engine/base/date_time.h"
#include "engine/data/asset.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

class MapGiftContainer;

/// The map's gift, which is ready again a fixed time after the last one was shown.
class GiftController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ClaimFree();
    /// For a rewarded advertisement.
    void ClaimReward();
    /// Makes it ready now, without touching the stored time.
    void ResetGift();

private:
    enum class Look { Counting, Free, Advertisement, NoAdvertisement };

    void OnStart() override { Initialize(); }
    void OnDestroy() override;
    void Initialize();
    void StartCountdown();
    engine::Routine CountDown();
    void SetLook(Look look);
    void ShowGift();
    void OnClaimed();

    engine::Asset<MapGiftContainer> _giftContainer;
    engine::Ref<engine::Label> _time;
    engine::OrderedMap<Look, engine::Ref<engine::Node>> _looks;

    std::optional<engine::DateTime> _getBonusTime;
};

}  // namespace nebrix
