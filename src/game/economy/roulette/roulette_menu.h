#pragma once

#include "engine/base/signal.h"
#include "game/economy/roulette/spin_buttons.h"
#include "game/services/soft_link.h"

namespace nebrix {

class BonusTimeToSpin;
class DoAnimation;
class RouletteCard;
class RouletteStrip;

/// The roulette screen: takes the cycle's next spin, and grants the card that stops under the marker.
class RouletteMenu final : public engine::Component {
public:
    /// At the start of every spin.
    static engine::Signal<>& rouletteSpun();

    void Describe(engine::Fields& fields) override;

    void Initialize(BonusTimeToSpin& timer);
    void Show() { node().SetActive(true); }
    /// Refused during a spin or a reload.
    void Hide();
    void TrySpin(SpinType type);
    void StartReloadingBonuses() { StartRoutine(ReloadBonuses()); }
    bool isBlocked() const { return _isBlocked; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetBlocked(bool isBlocked);
    void UpdateButtons();
    void Rebuild();
    void AskForRewardSpin();
    engine::Routine Spin(SpinType type);
    void Award(const RouletteCard& winner, SpinType type);
    engine::Routine ReloadBonuses();

    /// One for each spin of a cycle.
    std::vector<engine::Ref<BaseSpinButton>> _buttons;
    engine::Ref<RouletteStrip> _strip;
    /// Shows until the cycle's first spin.
    engine::Ref<engine::Node> _info;
    engine::Ref<DoAnimation> _showAnimation;
    /// Away while the menu refuses to close, with whatever hint points at it.
    engine::Ref<engine::Node> _closeButton;

    engine::Ref<BonusTimeToSpin> _bonusTimeToSpin;
    bool _isBlocked = false;
};

/// Owns a menu's roulette screen.
class RoulleteMenuContext final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    RouletteMenu& GetMenu();

private:
    HardLink<RouletteMenu> _rouletteLink;
    engine::Ref<BonusTimeToSpin> _bonusTimeToSpin;
};

}  // namespace nebrix
