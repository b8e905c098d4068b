#pragma once

#include "engine/base/signal.h"
#include "engine/host/application.h"
#include "game/economy/daily_tasks/daily_tasks_base.h"

namespace engine {
class Label;
}

namespace nebrix {

class ObjScore;

/// One of a day's tasks. It counts what its kind counts from its creation until Dispose or the game's shutdown,
/// and stores every step.
class DailyTask final : public engine::RunObject {
public:
    /// After every step, the one that completes it too.
    engine::Signal<> onProgressIncreased;

    /// Takes up the progress that is stored for this place in the day's set.
    DailyTask(int index, DailyTaskKind kind, const DailyTaskData& data);
    void OnTaskGenerated();
    void Dispose();

    int index() const { return _index; }
    DailyTaskKind kind() const { return _kind; }
    int targetProgress() const { return _data.targetProgress; }
    int currentProgress() const { return _currentProgress; }
    const std::string& nameTerm() const { return _data.nameTerm.name; }
    const BaseBonus& completeBonus() const { return *_data.completeBonus; }
    bool IsCompleted() const { return _currentProgress >= targetProgress(); }
    void WriteDescription(engine::Label& label) const;

private:
    void Subscribe();
    template <class... Args>
    void CountEach(engine::Signal<Args...>& signal);
    void CountMatchesEndedWhen(std::function<bool()> counts);
    void OnAteFood(const ObjScore& food);
    void TryIncreaseProgress();

    int _index;
    DailyTaskKind _kind;
    const DailyTaskData& _data;
    int _currentProgress;
    int _targetSkin;
    bool _wasAnyTaskFinished = true;
    std::vector<engine::Connection> _subscriptions;
};

}  // namespace nebrix
