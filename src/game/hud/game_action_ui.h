#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine

namespace nebrix {

class AbilityActivationUI;
class BackButton;
class LevelProgressBarController;
class SetCanvasScalerMatch;

/// The root of the match's HUD: it names the parts that outlast a replay.
class GameActionUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Canvas> mainCanvas;
    /// Fits the canvas to the screen's shape, where the HUD has one.
    engine::Ref<SetCanvasScalerMatch> scalerMatch;
    /// The node of the booster bar.
    engine::Ref<engine::Node> createBoostrs;
    engine::Ref<AbilityActivationUI> abilityActivationUI;
    engine::Ref<BackButton> pauseButton;
    engine::Ref<engine::Node> reloadbutton;
    /// The counter of the coins picked up in the match, and that of the boosters.
    engine::Ref<engine::Node> additionalZints;
    engine::Ref<engine::Label> additionalBoostersCounter;
    /// Announces a finished task.
    engine::Ref<engine::Node> finalMassage;
    engine::Ref<LevelProgressBarController> progressBar;
};

}  // namespace nebrix
