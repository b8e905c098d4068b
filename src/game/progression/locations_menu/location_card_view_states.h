#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/ui/sprite.h"
#include "game/services/soft_link.h"

namespace nebrix {

class LocationCardViewState;

/// Everything that a card may show. Each state view takes what it has a place for.
struct LocationCardValues {
    std::string locationNameTerm;
    std::string lockedDescriptionTerm;
    engine::Sprite ico;
    int currentStars = 0;
    int maxStars = 0;
    bool isNew = false;
    bool lockedIcoState = false;
    std::string starsToUnlockText;
    bool refreshWarningState = false;
    std::string refreshHardCountText;
    std::string rankedStarCountText;
    std::function<void()> openIapButtonOnClick;
    std::function<void()> showRefreshWithMap;
};

/// A card's state views. Each is made when it is first shown, which keeps a list of many cards cheap to open.
class LocationCardViewStates {
public:
    enum View { kActive, kInactive, kLocked, kComplete, kRefreshActive, kRefreshInactive, kViewCount };

    void Describe(engine::Fields& fields);

    const LocationCardValues& values() const { return _values; }
    /// Changes the values, in the views that exist and in those to come.
    void Update(const std::function<void(LocationCardValues&)>& change);
    /// Shows these and hides the rest; `isSelected` plays their animations.
    void Show(std::initializer_list<View> views, bool isSelected);

private:
    std::array<HardLink<LocationCardViewState>, kViewCount> _views;
    engine::Ref<engine::Node> _root;
    LocationCardValues _values;
};

}  // namespace nebrix
