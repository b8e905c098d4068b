#include "game/core/state/food_model.h"

#include <algorithm>

namespace nebrix {

FoodModel* FoodModelExtension::TryGet(std::span<FoodModel> models, engine::Ref<ObjScore> food) {
    const auto found = std::ranges::find(models, food, &FoodModel::food);
    return found == models.end() ? nullptr : &*found;
}

std::optional<int> FoodModelExtension::TryGetMinFoodLevel(std::span<const FoodModel> models) {
    const auto found = std::ranges::find_if(models, &FoodModel::isLive);
    return found == models.end() ? std::nullopt : std::optional(found->level);
}

}  // namespace nebrix
