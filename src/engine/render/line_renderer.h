#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// A ribbon through points in the world, turned to the camera. Its texture runs along it, a repeat to each width.
///     LineRenderer: {width: 0.6, material: {blend: alpha, texture: {model: chevron, pitch: 90, turn: 90}}}
class LineRenderer final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) const override;

    const std::vector<Vec3>& points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    float width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// The line's own copy, free to change.
    Material& material() { return _material; }
    void SetMaterial(const Material& material) { _material = material; }

private:
    float _width = 1;
    std::vector<Vec3> _points;
    Material _material{.blend = Blend::Alpha};
};

}  // namespace engine
