#pragma once

#include <cstdint>

#include "game/progression/locations_menu/location_card_view_states.h"

namespace nebrix {

class BaseButtonListener;
using LocationCardButton = BaseButtonListener;

enum class LocationCardStateType : uint8_t {
    Active,
    Inactive,
    Locked,
    /// Every star is earned, and the card offers the reset.
    CompleteActive,
    CompleteInactive,
    /// It has been reset at least once.
    RefreshActive,
    RefreshInactive,
};

/// A location in the locations menu. Only an open card that is not selected takes a press.
class LocationCardView : public engine::Component {
public:
    using Action = std::function<void()>;

    /// The id of the cards that are no story location.
    static constexpr int kNoMap = -1;

    void Describe(engine::Fields& fields) override;

    void Init(Action select, int mapId, Action showRefresh);
    int mapId() const { return _mapId; }
    bool isActiveWarning() const { return _states.values().isNew; }

    void SetNameTerm(std::string term);
    void SetLockedDescriptionTerm(std::string term);
    void SetPreview(engine::Sprite picture);
    void SetStarsCount(int current, int max);
    void SetRankedStarCount(int cycle);
    void SetRefreshCost(int amount);
    void SetRefreshWarning(bool isShown);
    virtual void SetStarsToUnlock(int /*count*/) {}
    /// The badge of a newly opened location.
    void UpdateWarningState(bool isActive);

    virtual void SetState(LocationCardStateType state);
    /// Moves to the active or the inactive form of the present state; a locked card stays as it is.
    void SetSelected(bool isSelected);

protected:
    LocationCardViewStates _states;

private:
    engine::Ref<LocationCardButton> _selectButton;
    int _mapId = kNoMap;
    LocationCardStateType _currentState = LocationCardStateType::Inactive;
};

/// Opens by a purchase.
class SpecialLocationCardView final : public LocationCardView {
public:
    void SetOpenIapButtonOnClick(Action openShop);
};

}  // namespace nebrix
