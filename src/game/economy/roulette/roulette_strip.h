#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/economy/roulette/roulette_controller.h"

namespace nebrix {

class RewardPreview;

/// One card. It keeps a copy of its reward, valued for the player, which is what a win grants.
class RouletteCard final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetPrize(const BaseBonus& design);
    const BaseBonus& prize() const { return *_prize; }
    CardTier tier() const { return _tier; }

private:
    engine::Ref<RewardPreview> _preview;
    /// Inactive, so that the copy does not show.
    engine::Ref<engine::Node> _prizeHolder;
    CardTier _tier = CardTier::Blue;
    engine::Ref<BaseBonus> _prize;
};

/// The cards of the roulette: the strip that scrolls past the marker, and the row that previews the best prizes.
class RouletteStrip final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// From the prizes that the RouletteController has drawn.
    void Fill();
    /// Shuffles the cards and puts the strip back to its start.
    void Rewind();
    /// Scrolls to a random stop, ticking as the cards pass.
    engine::Routine Spin();
    const RouletteCard& GetWinner() const;
    /// Slides both rows out of their windows, or back in.
    void SlideAway(bool isAway);

private:
    void AddCard(const BaseBonus& prize, engine::Node& row) const;
    int CountCardsPassed() const;

    engine::OrderedMap<CardTier, engine::Template<RouletteCard>> _cards;
    /// Its pivot, on the left edge, is anchored to the marker.
    engine::Ref<engine::RectTransform> _cardsGroup;
    engine::Ref<engine::RectTransform> _variantsGroup;
    engine::Ref<engine::Node> _center;
    float _startScrollPosition = 0;
    float _spinDuration = 4;
    engine::Ease _spinEase = engine::Ease::OutQuart;
};

}  // namespace nebrix
