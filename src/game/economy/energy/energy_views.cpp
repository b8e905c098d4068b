// Everything that shows the count or the countdown.

#include <cmath>

#include "engine/base/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/events/game_events.h"
#include "game/economy/energy/energy_prefs.h"
#include "game/economy/energy/energy_view.h"
#include "game/economy/energy/game_energy.h"

namespace nebrix {
namespace {

using engine::Ref;

/// Counts down to the next unit, and credits those that come due while it shows. Given a `fullTerm`, it says so
/// instead of "0:00" while nothing is due, and hides its `caption`.
class EnergyTimer final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("label", _label);
        fields.Optional("fullTerm", _fullTerm);
        fields.Optional("caption", _caption);
    }

private:
    void OnCreate() override { GameEnergy::onChanged().Connect(this, &EnergyTimer::Show); }
    void OnEnable() override { StartRoutine(Tick()); }

    engine::Routine Tick() {
        Show();
        for (;;) {
            // Crediting may hide this timer, which must not happen inside its own activation.
            co_await engine::NextFrame();
            GameEnergy::CreditDueUnits();
            Show();
            // Waking as the second turns keeps all timers on screen in step.
            co_await engine::RealSeconds(static_cast<float>(std::fmod(SecondsLeft(), 1.0)));
        }
    }

    static double SecondsLeft() {
        const auto due = GameEnergy::NextUnitTime();
        return due ? std::max((*due - engine::Clock::Now()).totalSeconds(), 0.0) : 0;
    }

    void Show() {
        const bool isFull = !GameEnergy::NextUnitTime() && !_fullTerm.name.empty();
        if (_caption) _caption->SetActive(!isFull);
        if (isFull) return _label->SetTerm(_fullTerm.name);
        const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
        _label->SetText(engine::Format("{0}:{1:00}", seconds / 60, seconds % 60));
    }

    Ref<engine::Label> _label;
    engine::Term _fullTerm;
    Ref<engine::Node> _caption;
};

/// The count as a bar, with any surplus beside it.
class EnergyController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("fill", _fill);
        fields.Required("count", _count);
        fields.Optional("additionalEnergy", _additionalEnergy);
    }

private:
    void OnCreate() override { GameEnergy::onChanged().Connect(this, &EnergyController::UpdateEnergyState); }
    void OnEnable() override { UpdateEnergyState(); }

    void UpdateEnergyState() {
        const int count = EnergyPrefs::LoadCount();
        const int maximum = EnergyPrefs::getMaxEnergy();
        _fill->SetFillAmount(engine::InverseLerp(0, static_cast<float>(maximum), static_cast<float>(count)));
        _count->SetText(engine::Format("{0}/{1}", std::clamp(count, 0, maximum), maximum));
        if (_additionalEnergy)
            _additionalEnergy->SetText(count > maximum ? engine::Format("+{0}", count - maximum) : "");
    }

    Ref<engine::Image> _fill;
    Ref<engine::Label> _count;
    Ref<engine::Label> _additionalEnergy;
};

/// Switches its node off for a player to whom energy does not apply.
class EnergyDisabler final : public engine::Component {
    void OnCreate() override { GameEnergy::onChanged().Connect(this, &EnergyDisabler::OnEnable); }
    void OnEnable() override {
        if (!GameEnergy::IsEnable()) node().SetActive(false);
    }
};

}  // namespace

ENGINE_COMPONENT(EnergyTimer);
ENGINE_COMPONENT(EnergyController);
ENGINE_COMPONENT(EnergyDisabler);
ENGINE_COMPONENT(EnergyView);

void EnergyView::Describe(engine::Fields& fields) {
    fields.Required("energyText", _energyText);
    fields.Required("refillObjects", _refillObjects);
    fields.Required("overfillEnergyTextColor", _overfillEnergyTextColor);
    fields.Optional("smallTextSize", _smallTextSize).Range(1);
    fields.Operation("OpenEnergyPopup", this, &EnergyView::OpenEnergyPopup);
}

void EnergyView::OnCreate() {
    GameEvents::energyView = *this;
    GameEnergy::onChanged().Connect(this, &EnergyView::UpdateEnergyState);
}

void EnergyView::UpdateEnergyState() {
    // Crediting comes back here, to find nothing more due.
    GameEnergy::CreditDueUnits();
    UpdateText(EnergyPrefs::LoadCount());
    for (const auto& object : _refillObjects) object->SetActive(!EnergyPrefs::IsOrAboveMax());
}

void EnergyView::UpdateText(int amount) {
    const int maximum = EnergyPrefs::getMaxEnergy();
    const std::string count = amount > maximum
                                  ? engine::Format("<color=#{0}>{1}</color>", _overfillEnergyTextColor.ToHex(), amount)
                                  : engine::ToText(amount);
    _energyText->SetText(count + engine::Format("/<size={0}>{1}</size>", _smallTextSize, maximum));
}

void EnergyView::OpenEnergyPopup() {
    if (!EnergyPrefs::IsOrAboveMax()) GameEnergy::OpenEnergyPanel();
}

}  // namespace nebrix
