/*
 * Swaps the materials of objects on the camera's forward ray for see-through ones, and puts them
 * back once the ray leaves them. Each active physics step gathers the renderers that are hit,
 * restores the recorded ones no longer among them, then records and swaps the new ones. The list
 * of hidden objects thus holds what is needed to undo every swap.
 */
#include "game/match/steering/camera_ray.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/model_renderer.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"

namespace nebrix {

ENGINE_COMPONENT(CameraRay);

namespace {

constexpr std::string_view WALL_TAG = "Wall";
constexpr float kRayLength = 1000;

/// What the player can eat now or at the next level stays in plain view.
bool MustBeHidden(const engine::Node& object) {
    if (object.tag() == WALL_TAG) return true;
    auto* food = object.Get<ObjScore>();
    const FoodModel* model = food ? food->model() : nullptr;
    // Anything without a food model is hidden too. For a player at level 3, food of level 4 stays
    // as it is and food of level 5 is hidden.
    return !model || model->level - LocalInformation::playerLevel >= 2;
}

engine::ModelRenderer* FindRenderer(const engine::Node& object) {
    // The object's own renderer wins; otherwise only its first child is tried, not deeper ones.
    if (auto* own = object.Get<engine::ModelRenderer>()) return own;
    return object.childCount() > 0 ? object.child(0).Get<engine::ModelRenderer>() : nullptr;
}

}  // namespace

void CameraRay::HiddenObjectData::SetMaterialToDefault() const {
    if (meshRenderer) meshRenderer->SetMaterial(defaultMaterial);
}

void CameraRay::OnCreate() {
    _layerIndex = engine::LayerMask::Of(engine::Layer::Named("IgnorePhisics"));
    _materialsPool.emplace(_materialAlpha);
}

void CameraRay::FixedUpdateActor() {
    if (!_isActiveState) return;
    std::vector<engine::Ref<engine::ModelRenderer>> inRay;
    for (const auto& hit : engine::Physics::RaycastAll(node().position(), node().forward(), kRayLength, _layerIndex)) {
        const engine::Node& object = hit.collider->node();
        if (auto* renderer = FindRenderer(object); renderer && MustBeHidden(object)) inRay.emplace_back(renderer);
    }

    // An entry whose renderer reference is null matches nothing in the ray, so it is dropped here
    // as well.
    std::erase_if(_hiddenObjects, [&](const HiddenObjectData& hidden) {
        if (std::ranges::count(inRay, hidden.meshRenderer) > 0) return false;
        hidden.SetMaterialToDefault();
        return true;
    });
    for (const auto& renderer : inRay) {
        // Also catches a renderer that was hit twice in one step, through two colliders: the
        // second finds the entry that the first has just added.
        if (std::ranges::count(_hiddenObjects, renderer, &HiddenObjectData::meshRenderer) > 0) continue;
        // The material must be recorded before the swap, or the see-through one would be kept as
        // the default.
        _hiddenObjects.push_back({renderer, renderer->material()});
        renderer->SetMaterial(_materialsPool->GetMaterial(renderer->material()));
    }
}

std::vector<const engine::Node*> CameraRay::hiddenObjects() const {
    std::vector<const engine::Node*> objects;
    for (const HiddenObjectData& hidden : _hiddenObjects) {
        if (hidden.meshRenderer) objects.push_back(&hidden.meshRenderer->node());
    }
    return objects;
}

void CameraRay::ToDisableState() {
    _isActiveState = false;
    // Emptying the list lets the next active step record the restored materials afresh.
    for (const HiddenObjectData& hidden : std::exchange(_hiddenObjects, {})) hidden.SetMaterialToDefault();
}

}  // namespace nebrix
