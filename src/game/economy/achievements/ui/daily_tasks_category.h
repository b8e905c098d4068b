#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

class DailyTaskMainRewardView;
class DailyTaskView;
class DoAnimation;

/// The page of the goals popup with today's tasks and the reward for all of them.
class DailyTasksCategory final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show();
    void Hide() { node().SetActive(false); }
    void UpdateView();

private:
    std::vector<engine::Ref<DailyTaskView>> _dailyTaskViews;
    engine::Ref<DailyTaskMainRewardView> _dailyTaskMainRewardView;
    /// The badge on this page's tab.
    engine::Ref<engine::Node> _categoryNotifierObject;
    engine::Ref<DoAnimation> _openAnimation;
};

}  // namespace nebrix
