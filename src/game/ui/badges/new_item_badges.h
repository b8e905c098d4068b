#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace nebrix {

/// The badge of an item that became available after the player first saw it. The item is available once the
/// preference of its name is 1.
struct NewItemAlarm {
    std::string nameItem;
    /// Empty while the screen that shows the item has not been made yet.
    engine::Ref<engine::Node> alarmObject;

    void Describe(engine::Fields& fields);
    /// False the first time, when it only notes whether the item is still to come; true ever after, also while the
    /// item's card is not made yet.
    bool CheckKey() const;
    bool CheckAlarm() const;
};

/// Checks a menu's items when it opens, and shows a summary badge while any of them is new.
/// `CheckNewLocations` and `CheckNewSkins` in data.
class CheckNewItems : public engine::Component {
public:
    /// Its badge is used up.
    static void DisableItemAlarm(std::string_view nameItem);
    /// The player has looked at the item: its badge goes, and every check in the scene looks again.
    static void OnItemSeen(std::string_view nameItem);
    /// Every check in the scene looks again, as when a screen of items shows.
    static void FindAllNewItems();
    /// The map's page shows (0), or a screen of its items over it (1), which switches the items' own badges on.
    static void SelectMenuState(int state);

    /// The summary badge has shown or hidden.
    engine::Signal<> onSummaryChanged;

    void Describe(engine::Fields& fields) override;
    bool IsSummaryShown() const { return _alarmObject->activeSelf(); }
    void FindNewItems();

protected:
    /// `animState` is what the marker's animator is told while these items' own badges show.
    CheckNewItems(int animState, float hideDelay) : _animState(animState), _hideDelay(hideDelay) {}

private:
    virtual std::vector<NewItemAlarm> Alarms() = 0;
    void OnStart() override;
    /// A menu that shows again looks again.
    void OnEnable() override;
    engine::Routine FindAfterFirstFrame();
    engine::Routine HideSummary();

    int _animState;
    float _hideDelay;
    bool _isStarted = false;
    engine::Ref<engine::Node> _alarmObject;
    /// A look that finds an item new keeps the summary.
    engine::RoutineHandle _hideSummary;
};

/// The story's locations of the catalogue, and any more that data names. Their cards are made only when their
/// screen first opens, so each card then hands in its own badge.
class CheckNewLocations final : public CheckNewItems {
public:
    CheckNewLocations() : CheckNewItems(1, 0.5f) {}

    /// The one of the scene, if any.
    static CheckNewLocations* checkNewLocations();

    void Describe(engine::Fields& fields) override;
    void AddAlarm(NewItemAlarm alarm);

private:
    std::vector<NewItemAlarm> Alarms() override;

    std::vector<NewItemAlarm> _alarms;
};

}  // namespace nebrix
