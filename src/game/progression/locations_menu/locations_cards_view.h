#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/progression/design/global_game_data.h"

namespace engine {
class ScrollView;
}

namespace nebrix {

class LocationCardView;
class LocationsCardsSwitchButton;
class OpenUnlockMapByHardMenuButton;
class SpecialLocationCardView;

/// The cards of the locations menu, in two categories. Each list is built when it is first shown, and then kept.
/// The tutorial's location has the id -1.
class LocationsCardsView final : public engine::Component {
public:
    struct Actions {
        std::function<void(int mapId)> onCardClick;
        /// With the action that selects the card.
        std::function<void(int mapId, std::function<void()>)> showRefreshWithMap;
        std::function<void(Locations)> openShop;
    };

    /// A location other than the one on the map wears its badge. The one on the map loses its own.
    static bool IsHaveNewOpenedLocation();

    void Describe(engine::Fields& fields) override;

    void Init(int selectedMap, Actions actions);
    void Show(LocationsCardsDisplayType category);
    void Hide();
    void SwitchToCommon() { SwitchTo(LocationsCardsDisplayType::Common); }
    void SwitchToSpecial() { SwitchTo(LocationsCardsDisplayType::Special); }

    /// Gives the location's card, if it has been built, its start state again.
    void OnMapOpened(int mapId);
    /// Among the common cards.
    void SelectCardWithMap(int mapId);
    /// In the next frame, when the list has been laid out.
    void ScrollToSelectedMap() { StartRoutine(TrySetScrollPositionToSelectedMap()); }
    void TryCancelCardsBounceAnimation() { _cardsBounceSequence.Complete(); }

private:
    using Cards = std::vector<engine::Ref<LocationCardView>>;

    static LocationCardView* FindCard(const Cards& cards, int mapId);

    Cards& currentCards();
    LocationsCardsSwitchButton& currentSwitch() const;
    void SwitchTo(LocationsCardsDisplayType category);
    void ShowCategory(LocationsCardsDisplayType category, bool isAnimated);
    void UpdateWarningOnSections();

    void CreateCommonCards();
    void CreateSpecialCards();
    void CreateTutorialCard();
    void SetUpCard(LocationCardView& card, int mapId);
    void ApplyStartCardState(LocationCardView& card) const;

    void Choose(LocationCardView& card, bool isForced);
    void SelectCard(LocationCardView& card);
    void DeselectCard();

    int SelectedIndex();
    void StartCardsBounceAnimation();
    engine::Routine TrySetScrollPositionToSelectedMap();

    engine::Template<LocationCardView> _tutorialCard;
    engine::Template<LocationCardView> _commonCard;
    engine::Template<SpecialLocationCardView> _specialCard;
    engine::Template<LocationCardView> _soonCard;
    engine::Ref<LocationsCardsSwitchButton> _switchToCommonButton;
    engine::Ref<LocationsCardsSwitchButton> _switchToSpecialButton;
    engine::Ref<OpenUnlockMapByHardMenuButton> _openUnlockMapByHardMenuButton;
    engine::Ref<engine::ScrollView> _scrollView;
    float _portraitStartScale = 0.8f;
    float _portraitEndScale = 1;
    float _landscapeStartScale = 0.55f;
    float _landscapeEndScale = 0.6f;

    Actions _actions;
    Cards _commonCards;
    Cards _specialCards;
    LocationsCardsDisplayType _currentDisplayType = LocationsCardsDisplayType::Common;
    int _selectedMap = 0;
    /// Unset while the selected location is not in the list on screen.
    engine::Ref<LocationCardView> _selectedCard;
    engine::Tween _cardsBounceSequence;
};

}  // namespace nebrix
