/*
 * Keeps a base count and an optional adjusted one, and redraws the label whenever either is set.
 */
#include "game/economy/rewards/kinds/amount_bonus.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace nebrix {

void AmountBonus::Describe(engine::Fields& fields) {
    BaseBonus::Describe(fields);
    fields.Required("count", _count);
    fields.Required("countText", _countText);
}

// Changes only the base: after SetAdjustedCount(8), a SetCount(5) still prints x8, because the
// adjusted count wins.
void AmountBonus::SetCount(int count) {
    _count = count;
    Redraw();
}

void AmountBonus::SetAdjustedCount(int count) {
    _adjustedCount = count;
    Redraw();
}

void AmountBonus::OnCreate() {
    BaseBonus::OnCreate();
    Redraw();
}

std::string AmountBonus::CountText() const {
    return engine::Format("x{0}", GetShowedAmount());
}

void AmountBonus::Redraw() {
    _countText->SetText(CountText());
}

}  // namespace nebrix
