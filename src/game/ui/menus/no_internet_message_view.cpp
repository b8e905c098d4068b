/*
 * Changes the notice's text by passing a term to the label that the data must supply as `text`.
 */
#include "game/ui/menus/no_internet_message_view.h"

#include "engine/data/codecs.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace nebrix {

ENGINE_COMPONENT(NoInternetMessageView);

void NoInternetMessageView::Describe(engine::Fields& fields) {
    fields.Required("text", _text);
}

void NoInternetMessageView::SetTerm(std::string_view term) {
    _text->SetTerm(term);
}

}  // namespace nebrix
