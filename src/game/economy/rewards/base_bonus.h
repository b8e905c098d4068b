#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
}

namespace nebrix {

class BonusPopup;
class EventModesUI;

/// One reward, whatever grants it: the root of a template in data/templates/rewards/. Whatever is const may be asked
/// of the template itself: `link.ToTemplate().prototype().ShowBonusPopup(true)`.
class BaseBonus : public engine::Component {
public:
    using Adjust = std::function<void(BaseBonus& copy)>;

    void Describe(engine::Fields& fields) override;

    virtual void GetBonus() = 0;
    virtual void GetMulitipliedBonus() {}
    virtual bool HasDoubleBonus() const { return false; }
    /// Its worth in coins.
    virtual int GetBonusValue() const { return 0; }
    virtual float GetBonusMultiplier() const { return 2; }
    /// Scales the amount to the player's progress.
    virtual void AdjustAmountToSkinsOpened() {}

    /// Shows a copy in a new popup, which grants it when claimed. Null for an empty pack.
    BonusPopup* ShowBonusPopup(bool withSound) const { return ShowBonusPopup({}, withSound); }
    virtual BonusPopup* ShowBonusPopup(const Adjust& createBonus, bool withSound) const;

    engine::Image& GetImage() const { return *_icon; }
    engine::Node& GetIconObject() const;
    /// The picture of what would be granted now.
    virtual engine::Sprite sprite() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Image> _icon;
};

class IHaveAmount {
public:
    virtual int amount() const = 0;
    /// The adjusted amount when there is one.
    virtual int GetShowedAmount() const { return amount(); }

protected:
    ~IHaveAmount() = default;
};

class IHaveSpecialName {
public:
    virtual std::string term() const = 0;
    /// There is no name to print.
    virtual bool isEmpty() const = 0;

protected:
    ~IHaveSpecialName() = default;
};

/// A reward that starts an event.
class IEventReward {
public:
    virtual void SetEventsUI(EventModesUI& eventModes) = 0;

protected:
    ~IEventReward() = default;
};

}  // namespace nebrix
