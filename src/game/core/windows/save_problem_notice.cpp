#include "game/core/windows/save_problem_notice.h"

#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "platform/platform.h"

namespace nebrix {
namespace {

constexpr float kSlideSeconds = 0.3f;

std::string_view TermOf(platform::SaveProblem problem) {
    switch (problem) {
        case platform::SaveProblem::DiskFull: return "Notices/SaveDiskFull";
        case platform::SaveProblem::ReadOnly: return "Notices/SaveReadOnly";
        default: return "Notices/SaveDiskError";
    }
}

}  // namespace

ENGINE_COMPONENT(SaveProblemNotice);

void SaveProblemNotice::Describe(engine::Fields& fields) {
    fields.Required("reason", _reason);
    fields.Optional("checkSeconds", _checkSeconds);
    fields.Optional("holdSeconds", _holdSeconds);
    fields.Optional("hiddenY", _hiddenY);
}

void SaveProblemNotice::Create() {
    engine::Template<>("core/save_problem_notice").Instantiate(engine::World::persistent());
}

void SaveProblemNotice::OnStart() {
    engine::RectTransform& panel = engine::RectTransform::Of(node());
    _shownY = panel.anchoredPosition().y;
    panel.SetAnchoredPosition({panel.anchoredPosition().x, _hiddenY});
    StartRoutine(Watch());
}

engine::Routine SaveProblemNotice::Watch() {
    while (true) {
        const platform::SaveProblem problem = platform::SavingProblem();
        // A player who plays on must not take the notice of an earlier screen for a problem that has gone: each
        // new screen tells again while saving fails.
        const int scene = engine::Scenes::currentIndex();
        if (problem != _told || (problem != platform::SaveProblem::None && scene != _toldScene)) {
            if (_showing.IsRunning()) Slide(false);
            _showing.Stop();
            if (problem != platform::SaveProblem::None) _showing = StartRoutine(ShowAndHold(problem));
            _told = problem;
            _toldScene = scene;
        }
        co_await engine::RealSeconds(_checkSeconds);
    }
}

engine::Routine SaveProblemNotice::ShowAndHold(platform::SaveProblem problem) {
    _reason->SetTerm(TermOf(problem));
    Slide(true);
    co_await engine::RealSeconds(_holdSeconds);
    Slide(false);
}

void SaveProblemNotice::Slide(bool in) {
    engine::Tween::CompleteAllOf(node());
    engine::RectTransform::Of(node())
        .MoveY(in ? _shownY : _hiddenY, kSlideSeconds)
        .Ease(in ? engine::Ease::OutBack : engine::Ease::InExpo)
        .Unscaled();
    AudioSystem::Play(in ? AudioSystem::ui().showListElement : AudioSystem::ui().moveInfoBack);
}

}  // namespace nebrix
