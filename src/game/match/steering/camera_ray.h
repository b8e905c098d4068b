#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/effects/materials_pool.h"
#include "game/match/reset/resettable.h"

namespace engine {
class ModelRenderer;
}

namespace nebrix {

/// On the match camera: makes walls, and objects far too large for the player, see-through while they hide the hole.
class CameraRay final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override { fields.Required("materialAlpha", _materialAlpha); }

    void StartActor() { _isActiveState = true; }
    /// Call at every physics step.
    void FixedUpdateActor();
    /// Until the next reset.
    void ToDisableState();
    /// The objects that are see-through now.
    std::vector<const engine::Node*> hiddenObjects() const;

    int resetPriority() const override { return 5; }
    int postResetPriority() const override { return 5; }
    void ResetActor() override { ToDisableState(); }
    void PostResetActor() override { StartActor(); }

private:
    struct HiddenObjectData {
        engine::Ref<engine::ModelRenderer> meshRenderer;
        engine::MaterialPtr defaultMaterial;

        void SetMaterialToDefault() const;
    };

    void OnCreate() override;

    engine::Material _materialAlpha;
    std::optional<MaterialsPool> _materialsPool;
    engine::LayerMask _layerIndex;
    std::vector<HiddenObjectData> _hiddenObjects;
    bool _isActiveState = false;
};

}  // namespace nebrix
