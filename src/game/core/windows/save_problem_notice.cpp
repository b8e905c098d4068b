/*
 * Polls the platform's saving state, fades a notice in or out as it changes, and keeps the notice
 * over the room that a screen offers. Spots enter a shared list when enabled and leave it when
 * disabled. The notice asks for the current spot anew in each update and keeps no pointer to it.
 */
#include "game/core/windows/save_problem_notice.h"

#include <vector>

#include "engine/host/application.h"
#include "engine/scene/template.h"
#include "engine/tween/motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/audio/audio_system.h"
#include "platform/platform.h"

namespace nebrix {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kGlideSeconds = 0.3f;

std::string_view TermOf(platform::SaveProblem problem) {
    switch (problem) {
        case platform::SaveProblem::DiskFull: return "Notices/SaveDiskFull";
        case platform::SaveProblem::ReadOnly: return "Notices/SaveReadOnly";
        default: return "Notices/SaveDiskError";
    }
}

/// Oldest first.
std::vector<const SaveProblemSpot*>& Spots() {
    // The pointers own nothing; each spot takes itself out in OnDisable.
    static engine::UntilShutdown<std::vector<const SaveProblemSpot*>> spots;
    return spots.Get();
}

}  // namespace

ENGINE_COMPONENT(SaveProblemNotice);
ENGINE_COMPONENT(SaveProblemSpot);

void SaveProblemNotice::Describe(engine::Fields& fields) {
    fields.Required("reason", _reason);
    fields.Required("group", _group);
}

void SaveProblemNotice::Create() {
    engine::Template<>("core/save_problem_notice").Instantiate(engine::World::persistent());
}

void SaveProblemNotice::OnStart() {
    // Hidden by alpha alone: the node stays active, because its OnUpdate has to go on polling.
    _group->SetAlpha(0);
    FollowSpot();
}

void SaveProblemNotice::OnUpdate() {
    if (const platform::SaveProblem problem = platform::SavingProblem(); problem != _told) Tell(problem);
    FollowSpot();
}

void SaveProblemNotice::Tell(platform::SaveProblem problem) {
    const bool wasTelling = _told != platform::SaveProblem::None;
    _told = problem;
    // When saving works again the old reason stays, so the text remains readable during the fade
    // out.
    if (problem != platform::SaveProblem::None) _reason->SetTerm(TermOf(problem));
    // A change from DiskFull to ReadOnly swaps the text and ends here, without a fade or a sound.
    if (wasTelling == (problem != platform::SaveProblem::None)) return;

    // A fade still running is brought to its end first, so two never drive the alpha together.
    engine::Tween::CompleteAllOf(*_group);
    _group->Fade(wasTelling ? 0 : 1, kFadeSeconds).Unscaled();
    engine::Tween::CompleteAllOf(node());
    if (!wasTelling) {
        node().SetLocalScale(engine::Vec3(0.85f));
        engine::ScaleTo(node(), 1, kFadeSeconds * 1.5f).Ease(engine::Ease::OutBack).Unscaled();
    }
    AudioSystem::Play(wasTelling ? AudioSystem::ui().moveInfoBack : AudioSystem::ui().showListElement);
}

/// Takes the spot's size, and glides to it while it shows.
void SaveProblemNotice::FollowSpot() {
    const SaveProblemSpot* spot = SaveProblemSpot::Current();
    // Without a spot the notice stays where it was last.
    if (!spot) return;
    const engine::Rect room = engine::RectTransform::Of(spot->node()).worldRect();
    engine::RectTransform& panel = rect();
    // The room is measured in world units and the panel in canvas units: at a scale of 2, a room
    // 600 wide gives a panel 300 wide.
    const float scale = node().parent()->Require<engine::Canvas>().scale();
    if (glm::distance(panel.size(), room.size() / scale) >= 0.5f) panel.SetSize(room.size() / scale);

    const engine::Vec3 target(room.center(), node().position().z);
    if (glm::distance(target, node().position()) < 0.5f) return;
    if (_told == platform::SaveProblem::None) {
        // Nothing is being told, so it jumps, and is already in place when the next problem
        // appears.
        node().SetPosition(target);
    } else if (!_glide.IsActive() || glm::distance(target, _glideTarget) >= 0.5f) {
        // Restarted only for a target that has moved; a restart in every frame would begin the
        // easing over and over.
        _glide.Kill();
        _glide = engine::MoveTo(node(), target, kGlideSeconds).Ease(engine::Ease::OutCubic).Unscaled();
        _glideTarget = target;
    }
}

const SaveProblemSpot* SaveProblemSpot::Current() {
    return Spots().empty() ? nullptr : Spots().back();
}

void SaveProblemSpot::OnEnable() {
    Spots().push_back(this);
}

void SaveProblemSpot::OnDisable() {
    // Removes it wherever it stands in the list. If it was the last, the spot enabled before it
    // becomes current again.
    std::erase(Spots(), this);
}

}  // namespace nebrix
