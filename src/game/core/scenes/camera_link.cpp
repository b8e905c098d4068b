/*
 * Keeps one process-wide list of the live camera links, which a link enters in OnCreate and leaves
 * in OnDestroy, so that a lookup walks only that list. The list holds bare pointers and owns
 * nothing.
 */
#include "game/core/scenes/camera_link.h"

#include "engine/render/camera.h"

namespace nebrix {
namespace {

/// In the order they were connected. A link leaves before it is destroyed.
std::vector<CameraLink*>& Links() {
    static std::vector<CameraLink*> links;
    return links;
}

}  // namespace

ENGINE_COMPONENT(CameraLink);

void CameraLink::Describe(engine::Fields& fields) {
    fields.Required("scene", _scene);
    fields.Optional("isMain", _isMain);
}

engine::Camera& CameraLink::camera() const {
    return node().Require<engine::Camera>();
}

void CameraLink::OnCreate() {
    CameraUtility::ConnectCamera(*this);
}

void CameraLink::OnDestroy() {
    CameraUtility::DisconnectCamera(*this);
}

void CameraUtility::ConnectCamera(CameraLink& link) {
    Links().push_back(&link);
}

void CameraUtility::DisconnectCamera(const CameraLink& link) {
    std::erase(Links(), &link);
}

CameraLink* CameraUtility::TryGetMainCamera(BuildScenes scene) {
    for (CameraLink* link : Links()) {
        if (link->isMain() && link->scene() == scene) return link;
    }
    return nullptr;
}

// Goes by the order of the scenes and not by that of connection: with main cameras for Farm (5)
// and Map (2) it gives Map's, even if Farm's was connected first.
CameraLink* CameraUtility::TryGetMainCamera() {
    for (const BuildScenes scene : engine::EnumValues<BuildScenes>()) {
        if (CameraLink* link = TryGetMainCamera(scene)) return link;
    }
    return nullptr;
}

}  // namespace nebrix
