/*
 * Builds the roulette's two rows from the lists that the RouletteController prepares, scrolls the
 * strip and tells which card stopped under the marker. A round needs its calls in order: Rewind
 * refills and shuffles, Spin lays the cards out and moves them, and GetWinner reads the resting
 * positions. The outcome is therefore not drawn beforehand but follows from where the strip stops.
 * SlideAway moves the rows vertically only, so it leaves the scroll position alone.
 */
#include "game/economy/roulette/roulette_strip.h"

#include "engine/base/random.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/prefs/extentions.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/reward_preview.h"

namespace nebrix {
namespace {

using App = ApplicationController;

/// The index of the last prize that is previewed.
constexpr int MAX_BONUSES = 7;
constexpr int REWARDS_MIXES_AMOUNT = 100;
/// The strip stops between this card and the one so far from its end.
constexpr int kFirstStop = 20;
// Subtracted from the child count to get an index: with 60 cards the last stop is child 54.
constexpr int kCardsAfterLastStop = 6;
constexpr float kCardPitch = 211;
constexpr float kTickOffset = 133;

}  // namespace

ENGINE_COMPONENT(RouletteCard);
ENGINE_COMPONENT(RouletteStrip);

void RouletteCard::Describe(engine::Fields& fields) {
    fields.Required("preview", _preview);
    fields.Required("prizeHolder", _prizeHolder);
}

// The copy is revalued before the preview reads it, so the card shows the same amount that a win
// grants.
void RouletteCard::SetPrize(const BaseBonus& design) {
    _tier = RouletteController::TierOf(design);
    _prize = design.node().Copy(*_prizeHolder).Require<BaseBonus>();
    RouletteController::ChangeBonusValue(*_prize);
    _preview->Show(*_prize);
}

void RouletteStrip::Describe(engine::Fields& fields) {
    fields.Required("cards", _cards);
    fields.Required("cardsGroup", _cardsGroup);
    fields.Required("variantsGroup", _variantsGroup);
    fields.Required("center", _center);
    fields.Required("startScrollPosition", _startScrollPosition);
    fields.Optional("spinDuration", _spinDuration).Range(0);
    fields.Optional("spinEase", _spinEase);
}

void RouletteStrip::Fill() {
    for (engine::Node* row : {&_cardsGroup->node(), &_variantsGroup->node()}) {
        for (engine::Node* card : row->children()) card->SetActive(false);
        row->DestroyChildren();
    }
    // Must run before the loops below read the lists, or cards for rewards that are no longer
    // useful would be built.
    RouletteController::ChangeUselessBonuses();
    // The limit is an index, hence the + 1: of ten types, those at 7 down to 0 are added. A
    // shorter list is previewed whole.
    for (const BaseBonus* prize : App::bonusTypes | std::views::take(MAX_BONUSES + 1) | std::views::reverse) {
        AddCard(*prize, _variantsGroup->node());
    }
    for (const BaseBonus* prize : App::bonusFullList) AddCard(*prize, _cardsGroup->node());
    _cardsGroup->SetAnchoredPosition({_startScrollPosition, _cardsGroup->anchoredPosition().y});
}

void RouletteStrip::AddCard(const BaseBonus& prize, engine::Node& row) const {
    _cards.at(RouletteController::TierOf(prize)).Instantiate(row).SetPrize(prize);
}

void RouletteStrip::Rewind() {
    // Filling anew drops a location or skin level that was just won, which must not be won again.
    Fill();
    const std::vector<engine::Node*> cards = _cardsGroup->node().children();
    // Each pass moves one random card to the front, and a card may be picked repeatedly. Picking
    // from a list taken beforehand is enough, as only the sibling order changes.
    for (int i = 0; i < REWARDS_MIXES_AMOUNT; ++i) engine::Dice().Pick(cards)->SetAsFirstSibling();
}

engine::Routine RouletteStrip::Spin() {
    // Rewind has just changed the sibling order, so the positions read below are valid only after
    // a new layout.
    engine::Interface::UpdateLayout();
    const engine::Node& strip = _cardsGroup->node();
    const float nearest = strip.child(kFirstStop).localPosition().x;
    const float farthest = strip.child(strip.childCount() - kCardsAfterLastStop).localPosition().x;
    // The draw is a distance and not a card, so the strip may also rest off a card's centre. The
    // sign is negative because moving the strip left by a card's x brings that card to the marker.
    const engine::Tween scroll = _cardsGroup->MoveX(-engine::Dice().Range(nearest, farthest), _spinDuration)
                                     .Delay(0.1f)
                                     .Ease(_spinEase)
                                     .Unscaled();

    for (int ticks = CountCardsPassed(); scroll.IsActive(); co_await engine::NextFrame()) {
        // At most one tick plays per frame. If the count jumps from 4 to 7, the missing three
        // follow on this frame and the next two.
        if (ticks >= CountCardsPassed()) continue;
        ++ticks;
        Extentions::DoVibration(App::settingsContainer().vibroRouletteSpinning);
        AudioSystem::Play(AudioSystem::ui().rouletteSpinTick);
    }
}

// The cast drops the fraction: at x = -1000, (-1000 + 133) / 211 is about -4.1, which gives 4.
int RouletteStrip::CountCardsPassed() const {
    return std::abs(static_cast<int>((_cardsGroup->anchoredPosition().x + kTickOffset) / kCardPitch));
}

// Measures world positions at the moment of the call, so it is meaningful only once the scroll has
// ended. The strip must hold a card, since std::ranges::min has no result for an empty range.
const RouletteCard& RouletteStrip::GetWinner() const {
    const auto distance = [this](const engine::Node* card) {
        return glm::distance(card->position(), _center->position());
    };
    return std::ranges::min(_cardsGroup->node().children(), {}, distance)->Require<RouletteCard>();
}

void RouletteStrip::SlideAway(bool isAway) {
    _variantsGroup->MoveY(isAway ? -150 : 0, 1).Ease(engine::Ease::InOutQuart).Unscaled();
    _cardsGroup->MoveY(isAway ? 300 : 0, 1).Ease(engine::Ease::InOutQuart).Unscaled();
}

}  // namespace nebrix
