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

int FoodModelExtension::FindNearest(std::span<const FoodModel> models, engine::Vec3 from, int level) {
    size_t nearest = 0;
    float best = engine::kInfinity;
    for (size_t i = 0; i < models.size() && models[i].level <= level; ++i) {
        if (!models[i].isLive) continue;
        const float dx = models[i].position.x - from.x;
        const float dz = models[i].position.z - from.z;
        if (const float distance = dx * dx + dz * dz; distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return static_cast<int>(nearest);
}

}  // namespace nebrix
