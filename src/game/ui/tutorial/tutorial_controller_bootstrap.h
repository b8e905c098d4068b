#pragma once

#include <memory>

namespace nebrix {

class TutorialController;

/// Start-up's steps for the tutorial, in this order.
class TutorialControllerBootstrap {
public:
    /// Creates the controller and registers it in the ContextHUB.
    void Initialize();
    /// For a player who comes from an older version.
    void DisableTutorial();
    void StartTutorial();

private:
    std::shared_ptr<TutorialController> _controller;
};

}  // namespace nebrix
