#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"

namespace engine {
class Label;
}

namespace nebrix {

/// Above every scene: as the game finds that it cannot store what it holds, a notice that says so and why. It slides
/// in once for each time that saving fails, and again on each new scene while it still fails; it goes after a while,
/// or as soon as saving works again.
class SaveProblemNotice final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Above every scene, for the whole run.
    static void Create();

private:
    void OnStart() override;
    engine::Routine Watch();
    engine::Routine ShowAndHold(platform::SaveProblem problem);
    void Slide(bool in);

    engine::Ref<engine::Label> _reason;
    /// How often the stores are asked, in real seconds.
    float _checkSeconds = 0.5f;
    float _holdSeconds = 6;
    /// Above the screen's edge, where it waits.
    float _hiddenY = 200;
    float _shownY = 0;
    /// What the player has been told of, until saving works again.
    platform::SaveProblem _told = platform::SaveProblem::None;
    /// Where the player was told.
    int _toldScene = engine::Scenes::kNone;
    engine::RoutineHandle _showing;
};

}  // namespace nebrix
