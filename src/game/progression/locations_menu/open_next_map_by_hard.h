#pragma once

#include <functional>
#include <vector>

#include "game/core/controls/base_button_listener.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

// Opening the next locked common location for gems.
namespace nebrix {

/// The buy button.
class OpenNextMapByHard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(std::function<void(int mapId)> onUnlock) { _onUnlock = std::move(onUnlock); }
    /// Hides the button when no location is left.
    void UpdateUI();
    /// Does nothing for a player who lacks the gems.
    void UnlockNextLocationByHard();

private:
    std::vector<engine::Ref<engine::Label>> _priceTexts;
    engine::Ref<engine::Node> _activeState;
    engine::Ref<engine::Node> _inactiveState;
    std::function<void(int mapId)> _onUnlock;
};

/// The dialog around it.
class OpenNextMapByHardMenu final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OpenWithMap(int mapId);
    void Close() { node().SetActive(false); }

private:
    engine::Ref<OpenNextMapByHard> _buyButton;
    engine::Ref<engine::Image> _ico;
    engine::Ref<engine::Label> _locationName;
};

/// The button that opens the dialog. It belongs to the common cards, and fades out with them.
class OpenUnlockMapByHardMenuButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override;

    void ToActiveState() { SetState(true, true); }
    void ToDisabledState(bool showAnimation) { SetState(false, showAnimation); }
    /// Hides the button for good when no location is left.
    void UpdateUI();

private:
    void OnClick() override;
    void SetState(bool isActive, bool isAnimated);

    engine::Ref<OpenNextMapByHardMenu> _menu;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _fadeSeconds = 0.2f;
    bool _isActive = false;
};

}  // namespace nebrix
