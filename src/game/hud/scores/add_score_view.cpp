/*
 * Moves a floating score upwards and removes it when its lifetime ends. The camera component
 * publishes its node in LocalInformation and remembers its first field of view; each score reads
 * both to adjust its speed to the zoom. The camera component must therefore exist before a score
 * starts to fly.
 */
#include "game/hud/scores/add_score_view.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/state/local_information.h"

namespace nebrix {
namespace {

constexpr float kStepsPerSecond = 60;

}  // namespace

/// On the match's camera: tells the floating scores how far it has zoomed out.
class CameraPlusScores final : public engine::Component {
public:
    float startFieldOfView() const { return _startFieldOfView; }
    float currentFieldOfView() const { return node().Require<engine::Camera>().fieldOfView(); }

private:
    void OnCreate() override {
        LocalInformation::cameraPlusScore = node();
        _startFieldOfView = currentFieldOfView();
    }

    float _startFieldOfView = 1;
};

ENGINE_COMPONENT(CameraPlusScores);
ENGINE_COMPONENT(AddScoreView);

void AddScoreView::Describe(engine::Fields& fields) {
    fields.Required("text", _text);
    fields.Required("startVelocity", _startVelocity);
    fields.Required("endVelocity", _endVelocity);
    fields.Required("lifetime", _lifetime).Range(0.01f);
    fields.Required("velocityCurve", _velocityCurve);
}

void AddScoreView::SetText(std::string_view text) {
    _text->SetText(text);
}

engine::Routine AddScoreView::Fly() {
    const engine::Ref<CameraPlusScores> camera = LocalInformation::cameraPlusScore->Require<CameraPlusScores>();
    // Turned once to match the camera, so the text faces the viewer and its own up direction is up
    // on the screen. Later camera turns are not followed.
    node().SetRotation(camera->node().rotation());
    for (float progress = 0; progress < 1;) {
        // The clamp keeps the speed between the two velocities even where the curve overshoots 0
        // or 1.
        const float velocity =
            std::lerp(_startVelocity, _endVelocity, engine::Clamp01(_velocityCurve.curve.Evaluate(progress)));
        // A wider view makes things look smaller and slower, so the speed grows with it: from 60
        // to 90 degrees gives a factor of 1.5.
        const float zoom = camera->currentFieldOfView() / camera->startFieldOfView();
        node().SetPosition(node().position() +
                           node().up() * (velocity * zoom * engine::Time::delta() * kStepsPerSecond));
        co_await engine::NextFrame();
        // The lower limit on lifetime in Describe keeps this division away from zero.
        progress += engine::Time::delta() / _lifetime;
    }
    node().Destroy();
}

}  // namespace nebrix
