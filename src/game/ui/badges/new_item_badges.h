#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

/// The badge of an item that became available after the player first saw it. The item is available once the
/// preference of its name is 1.
struct NewItemAlarm {
    std::string nameItem;
    engine::Ref<engine::Node> alarmObject;

    void Describe(engine::Fields& fields);
    /// False the first time, when it only notes whether the item is still to come.
    bool CheckKey() const;
    bool CheckAlarm() const;
};

/// Checks a menu's items once when it opens, and shows a summary badge while any of them is new.
/// `CheckNewLocations` and `CheckNewSkins` in data.
class CheckNewItems : public engine::Component {
public:
    /// Its badge is used up.
    static void DisableItemAlarm(std::string_view nameItem);

    void Describe(engine::Fields& fields) override;
    void FindNewItems();

protected:
    /// `animState` is what the marker's animator is told while these items' own badges show.
    CheckNewItems(int animState, float hideDelay) : _animState(animState), _hideDelay(hideDelay) {}

private:
    virtual std::vector<NewItemAlarm> Alarms() const = 0;
    void OnStart() override { StartRoutine(FindAfterFirstFrame()); }
    engine::Routine FindAfterFirstFrame();
    engine::Routine HideSummary();

    int _animState;
    float _hideDelay;
    engine::Ref<engine::Node> _alarmObject;
};

}  // namespace nebrix
