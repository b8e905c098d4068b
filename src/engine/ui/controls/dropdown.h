#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Label;

/// Shows the chosen one of several texts, and opens a list of them in front of everything when pressed.
class Dropdown final : public Control {
public:
    /// With the index of the new choice.
    Signal<int> onChanged;

    void Describe(Fields& fields) override;

    const std::vector<std::string>& options() const { return _options; }
    /// Replaces all options, without notifying.
    void SetOptions(std::vector<std::string> options);
    int value() const { return _value; }
    /// Notifies when the choice changes.
    void SetValue(int index);
    /// The most that the opened list grows to, and the height of each of its items.
    void SetListSize(float listHeight, float itemHeight);

    void Close();

private:
    void OnCreate() override;
    void OnDisable() override { Close(); }
    void OnPointerClick(const Pointer&) override;
    void Open();
    void PlaceList(RectTransform& list) const;
    void ShowChoice();

    Ref<Label> _caption;
    Template<> _listTemplate;
    Template<> _itemTemplate;
    std::vector<std::string> _options;
    int _value = 0;
    float _listHeight = 480;
    float _itemHeight = 96;
    Ref<Node> _opened;
};

}  // namespace engine
