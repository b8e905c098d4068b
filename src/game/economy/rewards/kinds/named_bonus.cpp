/*
 * Loads the label of a named reward and fills it on creation with the term the subclass returns,
 * unless the data sets `isEmptyName`.
 */
#include "game/economy/rewards/kinds/named_bonus.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace nebrix {

void NamedBonus::Describe(engine::Fields& fields) {
    BaseBonus::Describe(fields);
    fields.Required("nameText", _nameText);
    fields.Optional("isEmptyName", _isEmptyName);
}

void NamedBonus::OnCreate() {
    BaseBonus::OnCreate();
    if (!_isEmptyName) _nameText->SetTerm(term());
}

}  // namespace nebrix
