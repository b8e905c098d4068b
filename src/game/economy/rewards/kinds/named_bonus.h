#pragma once

#include "game/economy/rewards/base_bonus.h"

namespace engine {
class Label;
}

namespace nebrix {

/// A reward that prints a name in place of an amount.
class NamedBonus : public BaseBonus, public IHaveSpecialName {
public:
    void Describe(engine::Fields& fields) override;

    bool isEmpty() const final { return _isEmptyName; }

private:
    void OnCreate() override;

    engine::Ref<engine::Label> _nameText;
    bool _isEmptyName = false;
};

}  // namespace nebrix
