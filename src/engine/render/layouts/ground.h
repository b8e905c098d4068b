#pragma once

#include "engine/base/random.h"
#include "engine/render/model.h"
#include "engine/render/models/model_scope.h"
#include "engine/render/models/polygon.h"
#include "engine/render/script/script.h"

namespace engine {

/// The flat shapes of a layout, each painted over those before it.
class Ground {
public:
    /// Convex faces of one colour.
    struct Patch {
        std::vector<Polygon> faces;
        Swatch swatch;
        /// Paths in a row are painted layer by layer, all edges first, so that they join.
        int layer = 0;
        /// Stripes, tiles and dashes do not change what the ground is.
        bool isMarking = false;
    };

    static bool IsShape(std::string_view command);
    /// Paints the line's shape in each of the frames.
    void Add(ScriptLine& line, const ModelScope& scope, const std::vector<Mat4>& frames, Random& random);
    /// Call after the last Add. Null when nothing was painted.
    ModelPtr Finish();
    /// After Finish: the name of the topmost colour there; empty off the ground.
    std::string_view ColorAt(Vec2 point) const;

private:
    struct Painted {
        Patch patch;
        int group;
        Vec2 min{kInfinity};
        Vec2 max{-kInfinity};
    };

    void Place(Patch patch, const Mat4& frame);

    std::vector<Painted> _painted;
    int _group = 0;
    bool _afterPath = false;
};

}  // namespace engine
