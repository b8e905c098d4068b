#pragma once

#include "engine/scene/component.h"
#include "game/core/scenes/build_scenes.h"

namespace engine {
class Camera;
}

namespace nebrix {

/// Enters its node's camera in the CameraUtility for as long as it exists.
class CameraLink final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    BuildScenes scene() const { return _scene; }
    bool isMain() const { return _isMain; }
    engine::Camera& camera() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    BuildScenes _scene = BuildScenes::Loading;
    bool _isMain = true;
};

/// Finds a scene's camera without a search of its nodes.
class CameraUtility {
public:
    static void ConnectCamera(CameraLink& link);
    static void DisconnectCamera(const CameraLink& link);

    /// The main camera that was connected first; null when there is none.
    static CameraLink* TryGetMainCamera(BuildScenes scene);
    /// That of the lowest build index which has one.
    static CameraLink* TryGetMainCamera();
};

}  // namespace nebrix
