#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace nebrix {

/// The orientation switch, on for portrait. It stores the choice and leaves turning the screen to its window.
class SettingsOrientation final : public engine::Component {
public:
    /// With true for portrait.
    static engine::Signal<bool>& onOrientationChange();
    static void Choose(bool portrait);

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void DoSetOrientation();
    void UpdateLooks();

    engine::Ref<engine::Node> _onGo;
    engine::Ref<engine::Node> _offGo;
};

}  // namespace nebrix
