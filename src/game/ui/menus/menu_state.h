#pragma once

#include "engine/scene/component.h"

namespace nebrix {

/// Which page of the map menu shows. Reaching that menu also counts as having had the first roulette spin.
class MenuState final : public engine::Component {
public:
    static inline engine::Ref<MenuState> menuState;

    bool isLocationsPeview = false;
    int selectedState = 0;

private:
    void OnCreate() override;
};

}  // namespace nebrix
