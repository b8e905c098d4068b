/*
 * Shows the chosen option as a caption, and on a click builds a list with one button per option.
 * Choosing an item closes the list and goes through SetValue, which updates the caption and emits
 * onChanged.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::Describe(Fields& fields) {
    fields.Optional("options", _options);
    fields.Optional("value", _value).Range(0);
    fields.Required("caption", _caption);
    fields.Required("list", _listTemplate);
    fields.Required("item", _itemTemplate);
    fields.Optional("listHeight", _listHeight);
    fields.Optional("itemHeight", _itemHeight);
    Control::Describe(fields);
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    ShowChoice();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The open items carry indices into the old options, so the list has to go first. A choice
    // that no longer fits falls back to 0 without onChanged.
    Close();
    _options = std::move(options);
    if (_value >= std::ssize(_options)) _value = 0;
    ShowChoice();
}

void Dropdown::SetValue(int index) {
    if (index == _value || index < 0 || index >= std::ssize(_options)) return;
    _value = index;
    ShowChoice();
    onChanged.Emit(index);
}

void Dropdown::SetListSize(float listHeight, float itemHeight) {
    _listHeight = listHeight;
    _itemHeight = itemHeight;
}

void Dropdown::ShowChoice() {
    // The value may lie past the options, as when the data sets it so; the caption is then empty.
    _caption->SetText(_value < std::ssize(_options) ? _options[_value] : "");
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (IsUsable() && !_opened && !_options.empty()) Open();
}

// The list's root is a button that covers the screen and closes it, around a scroll view.
void Dropdown::Open() {
    _opened = _listTemplate.Instantiate(node());
    _opened->Require<Button>().onClick.Connect(this, &Dropdown::Close);
    const Ref<ScrollView> list = _opened->GetInChildren<ScrollView>();
    for (int i = 0; i < std::ssize(_options); ++i) {
        Node& item = _itemTemplate.Instantiate(list->content().node());
        RectTransform::Of(item).SetSize(Axis::Vertical, _itemHeight);
        Ref(item.GetInChildren<Label>())->SetText(_options[i]);
        item.Require<Button>().onClick.Connect(this, [this, i] {
            Close();
            SetValue(i);
        });
    }
    PlaceList(list->rect());
    // Takes the item's index for the option's, so the content must start out without children. A
    // value of 5 among 3 options centres on the last, child 2.
    list->CenterOn(list->content().node().child(std::min<int>(_value, _options.size() - 1)));
}

/// Below the control, or above it where the screen ends too soon.
void Dropdown::PlaceList(RectTransform& list) const {
    list.SetSize({rect().size().x, std::min(_listHeight, _itemHeight * _options.size())});
    // Half of both heights makes the edges meet: a control of 60 and a list of 240 lie 150 apart,
    // centre to centre.
    const float offset = (rect().size().y + list.size().y) / 2;
    list.SetAnchoredPosition({0, -offset});
    if (list.worldRect().min.y < 0) list.SetAnchoredPosition({0, offset});
}

void Dropdown::Close() {
    if (_opened) _opened->Destroy();
}

}  // namespace engine
