#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace nebrix {

/// Lets the notice about a missing connection give another reason.
class NoInternetMessageView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetTerm(std::string_view term);

private:
    engine::Ref<engine::Label> _text;
};

}  // namespace nebrix
