#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace nebrix {

class ObjScore;

/// One swallowable object of the match.
struct FoodModel {
    engine::Ref<ObjScore> food;
    int level = 0;
    /// False while the object is swallowed.
    bool isLive = true;
    /// A copy of the object's cached position, so that a search reads nothing but this list.
    engine::Vec3 position{0};
};

class FoodModelExtension {
public:
    /// Null when the object has no record.
    static FoodModel* TryGet(std::span<FoodModel> models, engine::Ref<ObjScore> food);
    /// The lowest level that is live, in records of ascending level.
    static std::optional<int> TryGetMinFoodLevel(std::span<const FoodModel> models);
    /// The index of the nearest live object up to `level`, in records of ascending level: the later one of two that
    /// are equally near, and 0 when there is none. Safe on a worker.
    static int FindNearest(std::span<const FoodModel> models, engine::Vec3 from, int level);
};

}  // namespace nebrix
