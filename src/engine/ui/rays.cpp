#include "engine/base/time.h"
#include "engine/ui/draw/painter.h"

namespace engine {

/// Slowly turning rays over a round gradient: a screen's backdrop, or the shine behind a reward.
class Rays final : public Graphic {
public:
    void Describe(Fields& fields) override {
        fields.Optional("count", _count).Range(2);
        fields.Optional("ray", _ray);
        fields.Optional("inner", _inner);
        fields.Optional("outer", _outer);
        fields.Optional("center", _center);
        fields.Optional("degreesPerSecond", _degreesPerSecond);
        fields.Optional("cover", _covers);
        Graphic::Describe(fields);
    }

    void Draw(Painter& painter) override {
        const Rect box = rect().localRect();
        const Vec2 center = box.At(_center.point);
        const Vec2 reach = glm::max(box.max - center, center - box.min);
        const float step = kPi / _count;
        const float radius = _covers ? glm::length(reach) / std::cos(step / 2) : std::min(reach.x, reach.y);
        const auto turn = static_cast<float>(std::fmod(Time::realNow() * _degreesPerSecond, 360));
        const auto rim = [&](int i) {
            const float angle = glm::radians(turn) + step * (i % (2 * _count));
            return center + radius * Vec2(std::sin(angle), std::cos(angle));
        };
        const Color outer = _outer * color();
        for (int i = 0; i < 2 * _count; ++i) {
            const Color inner = (i % 2 == 0 ? _ray : _inner) * color();
            painter.DrawTriangle({center, rim(i), rim(i + 1)}, {inner, outer, outer});
        }
    }

private:
    int _count = 14;
    /// At the centre, a ray and the gap between two; both fade to the outer colour.
    Color _ray;
    Color _inner = Color().WithAlpha(0);
    Color _outer = Color().WithAlpha(0);
    Alignment _center;
    float _degreesPerSecond = 3;
    /// Reaches the rectangle's corners, and so beyond its sides.
    bool _covers = false;
};

ENGINE_COMPONENT(Rays);

}  // namespace engine
