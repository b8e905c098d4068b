#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace nebrix {

class GameManager;
class RetryButton;

/// The results of free play. It is made inactive with the match, and does nothing until it is shown.
class WinFormController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ConnectManager(GameManager& manager);
    void ConnectMainCamera(engine::Camera& camera);
};

}  // namespace nebrix
