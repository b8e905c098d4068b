/*
 * Builds the rows of a service screen from a template. The sheet makes a copy of the row under its
 * list for each call, then fills in the icon, the texts and, where the layout has one, the bar.
 */
#include "platform/desktop/record_sheet.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace platform::desktop {

class RecordRow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("icon", icon);
        fields.Required("title", title);
        fields.Required("value", value);
        fields.Optional("bar", bar);
    }

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> value;
    engine::Ref<engine::Image> bar;
};

ENGINE_COMPONENT(RecordRow);
ENGINE_COMPONENT(RecordSheet);

void RecordSheet::Describe(engine::Fields& fields) {
    // Without the base call this screen would lose the Accept and Dismiss operations and the back
    // key setting.
    Sheet::Describe(fields);
    fields.Required("row", _row);
    fields.Required("list", _list);
}

void RecordSheet::AddRow(const engine::Sprite& icon, std::string_view title, std::string_view value, float progress) {
    RecordRow& row = _row.Instantiate(*_list);
    row.icon->SetSprite(icon);
    // The text arrives ready to show, already translated by the caller.
    row.title->SetPlainText(title);
    row.value->SetPlainText(value);
    if (row.bar) row.bar->SetFillAmount(progress);
}

}  // namespace platform::desktop
