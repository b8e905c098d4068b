#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nebrix {

class GameManager;
class PauseFormTaskInfoTap;
class RetryButton;

/// Freezes the match for as long as it exists, and lists the level's tasks.
class PauseFormView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void ConnectManager(GameManager& manager);
    void Close() { node().Destroy(); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowTasks();

    std::vector<engine::Ref<RetryButton>> _retryButtons;
    std::vector<engine::Ref<RetryButton>> _confirmRetryButtons;
    std::vector<engine::Ref<PauseFormTaskInfoTap>> _tasksView;
};

}  // namespace nebrix
