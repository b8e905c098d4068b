#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "game/match/reset/resettable.h"
#include "game/progression/tasks/task_checkers.h"

namespace engine {
class Label;
}

namespace nebrix {

class GameActionUI;
enum class BoosterType : uint8_t;

/// Evaluates the level's three active tasks during a match and announces those that meet their goal. Booking them is
/// MapsDataBase's business, when the match stops.
class GameTaskController final : public engine::Component, public IResettableActor {
public:
    /// How often a location was reset.
    static int LoadRefreshCount(int mapId);
    static void SaveRefreshCount(int mapId, int count);

    void Initialize(GameActionUI& ui);
    void PreDestroy();

    /// Sets the checks up, once for each level. Both passes begin with it.
    void StartLevel();
    /// `eaten` is the object just swallowed, or null.
    void RefreshProgressTasks(const ObjectType* eaten, bool ignoreFoodTasks, bool hasGameEnded);
    void RefreshCompleteTasks(bool hasGameEnded);
    /// The check when a match stops; also notes whether the level played was the final one.
    void CheckAfterMatch();
    void CompleteAllTasks();
    void OnBoosterUsed(BoosterType type);
    /// Whole seconds on the match clock.
    int timer() const;

    void ShowFinalMessageDailyTask(std::string_view nameTerm, int target, std::string_view secondParameter = {});

    int resetPriority() const override { return 20; }
    int postResetPriority() const override { return 20; }
    void ResetActor() override { RemoveMessage(); }
    void PostResetActor() override;

private:
    struct Slot {
        TaskCheckers::Check check;
        bool isAnnounced = false;
    };

    void ResetBoostersLists();
    void ShowFinalMessageMapTask(int slot);
    /// The new message's label; null while another message shows.
    engine::Label* ShowMessage();
    void RemoveMessage();

    std::array<Slot, 3> _slots;
    bool _isStarted = false;
    bool _isShowMessage = false;
    engine::Ref<engine::Node> _finalMessage;
};

}  // namespace nebrix
