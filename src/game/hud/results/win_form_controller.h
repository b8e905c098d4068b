#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace nebrix {

class GameManager;
class RetryButton;

/// Dims the scene and slides a form in. It is made inactive with the match, and does nothing until it is shown.
class ResultsForm : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Runs once the scene is dim.
    virtual engine::Routine Move() = 0;
    /// On real time; undone when the form is hidden.
    engine::Tween SlideY(engine::RectTransform& part, float y, float seconds);

    engine::Ref<engine::RectTransform> _form;
    float _formY = 0;
    float _formTime = 0.5f;

private:
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine Open();

    engine::Ref<engine::Image> _fade;
    float _fadeAlpha = 0.86f;
    float _fadeTime = 0.5f;
    float _startAlpha = 0;
    std::vector<std::pair<engine::Ref<engine::RectTransform>, engine::Vec2>> _startPositions;
};

/// The results of free play.
class WinFormController final : public ResultsForm {
public:
    void Describe(engine::Fields& fields) override;

    void ConnectManager(GameManager& manager);
    void ConnectMainCamera(engine::Camera& camera);

private:
    void OnEnable() override;
    engine::Routine Move() override;
    void ZoomOut();

    std::vector<engine::Ref<RetryButton>> _retryButtons;
    /// Its children wait above the screen and drop in one by one.
    engine::Ref<engine::Node> _iapBoosters;
    float _formYportrait = 0;
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace nebrix
