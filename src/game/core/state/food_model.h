#pragma once

#include <optional>
#include <span>

#include "engine/base/object.h"

namespace nebrix {

class ObjScore;

/// One swallowable object of the match.
struct FoodModel {
    engine::Ref<ObjScore> food;
    int level = 0;
    /// False while the object is swallowed.
    bool isLive = true;
};

class FoodModelExtension {
public:
    /// Null when the object has no record.
    static FoodModel* TryGet(std::span<FoodModel> models, engine::Ref<ObjScore> food);
    /// The lowest level that is live, in records of ascending level.
    static std::optional<int> TryGetMinFoodLevel(std::span<const FoodModel> models);
};

}  // namespace nebrix
