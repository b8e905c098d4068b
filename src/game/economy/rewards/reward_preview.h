#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace nebrix {

class BaseBonus;

/// Shows what a reward is, without granting it: its picture, and "x" with its amount.
class RewardPreview final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Show(const BaseBonus& reward);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _amount;
    /// A reward without an amount shows its name, where it has one.
    bool _showsName = false;
};

/// The three looks of something that pays a reward. The claim button lies in the `available` look alone.
struct ClaimLooks {
    engine::Ref<engine::Node> closed;
    engine::Ref<engine::Node> available;
    engine::Ref<engine::Node> claimed;

    void Describe(engine::Fields& fields);
    void Show(bool isEarned, bool isClaimed) const;
};

}  // namespace nebrix
