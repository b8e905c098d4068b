#include "game/match/reset/scene_reset_context.h"

#include <fmt/format.h>

#include "engine/base/stable_sort.h"
#include "engine/base/time.h"
#include "game/core/events/messenger.h"
#include "game/core/scenes/load_screen_link.h"
#include "game/core/state/local_information.h"
#include "game/match/flow/action_food_handler.h"
#include "game/match/holes/player_control.h"

namespace nebrix {
namespace {

using engine::Routine;

/// One pass over the participants of one kind.
template <class Participant>
struct Pass {
    int (Participant::*priority)() const;
    void (Participant::*step)();
    /// Names a failure in the log, with the participant's index.
    std::string_view failure;

    /// Drops those that are gone, and orders the rest from the highest priority down.
    void Order(std::vector<engine::Ref<Participant>>& participants) const {
        std::erase_if(participants, std::logical_not());
        engine::StableSortBy(participants, [this](const auto& it) { return -(*it.*priority)(); });
    }

    /// One participant's failure never stops the reset.
    void Run(const engine::Ref<Participant>& participant, size_t index) const {
        if (!participant) return;
        engine::Guard([&] { (*participant.*step)(); }, [&] { return fmt::format(fmt::runtime(failure), index); });
    }
};

using Actor = IResettableActor;
using Food = IResettableFood;
constexpr Pass<Actor> kActorReset{&Actor::resetPriority, &Actor::ResetActor, "Actor({0} Reset error"};
constexpr Pass<Actor> kActorPostReset{&Actor::postResetPriority, &Actor::PostResetActor, "Actor({0} Post reset error"};
constexpr Pass<Food> kFoodReset{&Food::resetPriority, &Food::ResetActor, "Food({0} Reset error"};
constexpr Pass<Food> kFoodPostReset{&Food::resetPriority, &Food::PostResetActor, "Food({0} Post reset error"};

engine::Wait Breathe() {
    return engine::RealSeconds(0.016f);
}

/// A location can hold hundreds of animated props, which would take seconds at one a frame; so the actors of one
/// priority, whose order is not defined, share a frame.
Routine RunOverFrames(Pass<Actor> pass, std::vector<engine::Ref<Actor>> actors) {
    pass.Order(actors);
    std::optional<int> previous;
    for (size_t i = 0; i < actors.size(); ++i) {
        if (!actors[i]) continue;
        const int priority = (*actors[i].*pass.priority)();
        if (std::exchange(previous, priority) != priority) co_await Breathe();
        pass.Run(actors[i], i);
    }
    co_await Breathe();
}

void RunAtOnce(const Pass<Food>& pass, std::vector<engine::Ref<Food>>& food) {
    pass.Order(food);
    for (size_t i = 0; i < food.size(); ++i) pass.Run(food[i], i);
}

}  // namespace

ENGINE_COMPONENT(SceneResetContext);

template <class Participant>
std::vector<engine::Ref<Participant>> SceneResetContext::Collect() const {
    std::vector<engine::Ref<Participant>> all;
    for (const auto& parent : _parentsList) {
        for (auto* it : parent->template GetAllInChildren<Participant>(engine::Search::IncludeInactive)) {
            all.emplace_back(it);
        }
    }
    return all;
}

void SceneResetContext::Describe(engine::Fields& fields) {
    fields.Required("parents", _parents);
}

void SceneResetContext::AwakeActor() {
    _parentsList = _parents;
}

void SceneResetContext::AddParent(engine::Node& parent) {
    _parentsList.emplace_back(parent);
}

void SceneResetContext::StartActor() {
    _food = Collect<IResettableFood>();
    Messenger::AddListener(GameEvents::ToNextLevelOnCurrentScene, this, &SceneResetContext::ResetActors);
}

void SceneResetContext::ResetActors() {
    if (std::exchange(_isResetting, true)) return;
    engine::Time::SetScale(0);
    StartRoutine(Resetting(Collect<IResettableActor>()));
}

Routine SceneResetContext::Resetting(Actors actors) {
    co_await Breathe();
    // A pause form that closed meanwhile has let time run again.
    engine::Time::SetScale(0);
    co_await RunOverFrames(kActorReset, actors);
    RunAtOnce(kFoodReset, _food);
    co_await RunOverFrames(kActorPostReset, actors);
    RunAtOnce(kFoodPostReset, _food);

    // Before the screen is uncovered: the bots are already searching, and the player may tap while it fades.
    if (LocalInformation::player) LocalInformation::player->node().SetRotation(engine::kNoRotation);
    ActionFoodHandler::SortFoodModels();
    co_await Breathe();
    co_await LoadScreenLink::HideCommand();
    _isResetting = false;
}

}  // namespace nebrix
