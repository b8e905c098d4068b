#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

class BoosterPreviewIcon;

/// The boosters chosen for the next match, with their stock, on the button that opens the sub-menu to change them.
class NextLevelInfoChosenBoostersPreview final : public engine::Component {
public:
    /// Drops the chosen kinds that are out of stock.
    static void TryDeselectBoosters();

    void Describe(engine::Fields& fields) override;

    /// Follows the choice from the one to the other.
    void OnOpen();
    void OnClosed();
    void UpdateUI();

    /// Active while the sub-menu is open.
    void ToActiveState() { SetState(true); }
    void ToInactiveState() { SetState(false); }

private:
    void SetState(bool isActive);

    engine::Ref<engine::Node> _activeStateBoosterButton;
    engine::Ref<engine::Node> _inactiveStateBoosterButton;
    std::vector<engine::Ref<BoosterPreviewIcon>> _boostersPreview;
};

}  // namespace nebrix
