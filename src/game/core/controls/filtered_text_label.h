#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

/// Stands in front of its node's Label, so that what shows can differ from what code writes and reads back.
class FilteredTextLabel final : public engine::Component {
public:
    using OnTextChanged = std::function<void(std::string& text)>;

    /// Each filter sees what the one before it made.
    std::vector<OnTextChanged> onTextGet;
    std::vector<OnTextChanged> onTextSet;

    std::string text() const;
    void SetText(std::string text);
};

}  // namespace nebrix
