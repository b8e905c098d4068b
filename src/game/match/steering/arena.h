#pragma once

#include "engine/render/drawable.h"

namespace nebrix {

/// The rectangle that holes stay in, centred on its node and turning with it: `Arena: 200`. Their openings are cut off
/// at its edges, so that what stands beyond, such as the walls round it, stands on ground.
class Arena final : public engine::Drawable {
public:
    /// The nearest place at which a hole this wide may stand. Without an arena, that is anywhere.
    static engine::Vec3 Confine(engine::Vec3 position, float holeWidth);

    void Describe(engine::Fields& fields) override { fields.Required("size", _size).Range(0); }
    void Submit(engine::DrawList& list) const override;

private:
    void OnCreate() override;

    engine::Vec2 _size{0};
};

}  // namespace nebrix
