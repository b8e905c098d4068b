#pragma once

#include <vector>

#include "game/core/windows/base_popup.h"

namespace engine {
class Label;
}

namespace nebrix {

class DoAnimation;
class FadeButton;

/// Decides when the VIP promo opens by itself: twice at most, each time past a point of the story.
class VIPPromoController {
public:
    static bool IsNeedPromo();
    /// Every showing counts, also one that the player asked for.
    static void CountShowing();
};

/// Presents the VIP package: what a purchase would give now, or once it is bought, its day.
class VIPPromoWindow final : public BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    /// `interactableFade` lets a tap on the backdrop close it.
    void ShowPromo(bool interactableFade);

private:
    void OnCreate() override;
    void Refresh();

    engine::Ref<FadeButton> _fadeButton;
    engine::Ref<engine::Node> _buyButton;
    engine::Ref<engine::Label> _dailyHardZintsText;
    engine::Ref<engine::Label> _daysCountText;
    engine::Ref<engine::Label> _currentDayText;
    engine::Ref<engine::Node> _noADSLabel;
    /// By product: a tick for a benefit that the player has already, or has now that the package is bought.
    engine::OrderedMap<std::string, std::vector<engine::Ref<engine::Node>>> _marks;
    std::vector<engine::Ref<DoAnimation>> _animations;
};

}  // namespace nebrix
