#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// A popup that shows and hides its own node.
class BasePopup : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Show() { node().SetActive(true); }
    virtual void Hide() { node().SetActive(false); }
};

}  // namespace nebrix
