#pragma once

#include "engine/scene/component.h"

namespace nebrix {

class GameManager;
class PauseFormView;

/// The HUD's pause button, which also answers the back key, or else its reload button.
class BackButton final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void StartActor();
    void ConnectManager(GameManager& manager);
    void DoBackButton();
    void DoReloadButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    static bool CanPause();
    void Pause(PauseFormView& form);

    bool _isReload = false;
    engine::Ref<GameManager> _manager;
};

}  // namespace nebrix
