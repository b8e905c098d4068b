#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/core/events/event.h"

// Each of these writes a balance into the Label on its node.
namespace nebrix {

class Currency;

/// Plain below a million, and from there in millions with one decimal: "1.2M".
std::string FormatMoney(int count);

/// Follows a currency while it shows, and answers one event of the bus with an animation.
class MoneyCounter : public engine::Component {
public:
    void Display(int count);
    /// The balance has changed.
    virtual void UpdateView(int count) { Display(count); }

protected:
    explicit MoneyCounter(Event<> cue);

private:
    virtual Currency& currency() const = 0;
    virtual void OnCue() = 0;
    void OnEnable() override;
    void OnDisable() override;
    void ListenForCue();

    Event<> _cue;
};

/// The coins; GameEvents::AddAdditionalZint.
class ShowZints final : public MoneyCounter {
public:
    ShowZints();
    void DisplayZints(int count) { Display(count); }

private:
    void OnCreate() override;
    Currency& currency() const override;
    void OnCue() override { Bounce(); }
    void Bounce();
};

/// The gems; GameEvents::showHardMoney.
class ShowHardMoney final : public MoneyCounter {
public:
    ShowHardMoney();
    /// Also ends a count-up.
    void UpdateView(int count) override;
    /// Waits a second, then counts up to whatever the balance has become.
    void CountAnim();

private:
    void OnCreate() override;
    Currency& currency() const override;
    void OnCue() override { CountAnim(); }
    engine::Routine CountUp();

    engine::RoutineHandle _countAnim;
};

/// The stars of one location: the current one whenever it appears.
class ShowCurrentLocationStarsCount final : public engine::Component {
public:
    void SetLocationCount(int mapId);

private:
    void OnEnable() override;
};

}  // namespace nebrix
