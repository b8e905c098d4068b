#pragma once

#include <optional>

#include "game/economy/rewards/base_bonus.h"
#include "platform/obscured_int.h"

namespace engine {
class Label;
}

namespace nebrix {

/// A reward that comes in numbers, and prints its own.
class AmountBonus : public BaseBonus, public IHaveAmount {
public:
    void Describe(engine::Fields& fields) override;

    int amount() const final { return _count; }
    int GetShowedAmount() const final { return _adjustedCount.value_or(_count); }
    void SetCount(int count);
    /// What is shown and granted in place of the base amount.
    void SetAdjustedCount(int count);

protected:
    void OnCreate() override;
    virtual std::string CountText() const;

private:
    void Redraw();

    platform::ObscuredInt _count = 1;
    std::optional<platform::ObscuredInt> _adjustedCount;
    engine::Ref<engine::Label> _countText;
};

}  // namespace nebrix
