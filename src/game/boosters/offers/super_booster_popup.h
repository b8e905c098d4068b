#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "game/boosters/booster_type.h"

namespace nebrix {

/// Stops the match, and asks whether the player takes a super booster for an advertisement.
class SuperBoosterPopup final : public engine::Component {
public:
    /// Opens the kind's popup; a kind without one is ignored. `activate` runs when the offer is taken.
    static void Show(BoosterType type, int activeSeconds, std::function<void()> activate);

    void Describe(engine::Fields& fields) override;

private:
    void Open(int activeSeconds, std::function<void()> activate);
    void ShowAds();
    void OnSuccess();
    /// Also comes after an advertisement that succeeded, when the popup is closed already.
    void OnFailed();
    void Hide();

    BoosterType _type{};
    engine::Ref<engine::RectTransform> _form;
    engine::Ref<engine::Node> _adIcon;
    engine::Ref<engine::Label> _secondsText;

    std::function<void()> _activate;
    bool _isOpen = false;
};

}  // namespace nebrix
