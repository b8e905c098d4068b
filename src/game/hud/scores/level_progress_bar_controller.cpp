/*
 * Shows the player's progress through the current level as a filling bar, with labels that flip to
 * a new number on a level-up. The bar is driven by calls to AddScore, while the labels listen for
 * the PlayerLevelUp message; both read the level from LocalInformation. Levels count from 0 inside
 * and from 1 on the screen. At the last level the bar fills completely and ignores further scores
 * until it is activated again.
 */
#include "game/hud/scores/level_progress_bar_controller.h"

#include "engine/tween/motions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/containers/game_controller.h"
#include "game/core/events/messenger.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/reset/resettable.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {
namespace {

constexpr float kFillSeconds = 0.5f;

const std::vector<int>& Thresholds() {
    return ApplicationController::gameController->scoreInLevel;
}

bool IsLastLevel() {
    // With five thresholds, level 4 is the last. The comparison also holds for an empty table, so
    // LevelProgress is then not reached from AddScore.
    return LocalInformation::playerLevel + 1 >= std::ssize(Thresholds());
}

// Thresholds are running totals, so the level's start is the threshold before it, or 0 for the
// first level. With thresholds 10, 30 and 60, level 1 and 20 points, the result is (20 - 10) / (30
// - 10) = 0.5. The level must be a valid index, and neighbouring thresholds must differ.
float LevelProgress() {
    const auto level = static_cast<size_t>(LocalInformation::playerLevel);
    const int from = level > 0 ? Thresholds()[level - 1] : 0;
    return static_cast<float>(TaskConditions::Points() - from) / static_cast<float>(Thresholds()[level] - from);
}

}  // namespace

/// The bar's label, which flips like a card at each level-up.
class ChangeLevelProgressBar final : public engine::Component, public IResettableActor {
public:
    void Describe(engine::Fields& fields) override {
        fields.Optional("waitTime", _waitTime).Range(0);
        fields.Optional("isNextLevel", _isNextLevel);
    }

    int resetPriority() const override { return 0; }
    int postResetPriority() const override { return 25; }

    void ResetActor() override {
        // The routine stops before its tweens are ended, and then the label is laid flat, since a
        // flip may be cut off at any angle.
        StopAllRoutines();
        engine::Tween::KillAllOf(node());
        node().SetLocalRotation(engine::kNoRotation);
    }

    void PostResetActor() override { ShowLevel(); }

private:
    static constexpr float kHalfFlipSeconds = 0.2f;

    void OnStart() override {
        ShowLevel();
        Messenger::AddListener(GameEvents::PlayerLevelUp, this, [this] {
            // A second level-up during a flip starts again from a flat label, so two flips never
            // turn it at once.
            ResetActor();
            StartRoutine(Flip());
        });
    }

    void ShowLevel() {
        // At level 3 the current label shows 4 and the next-level label 5. At the last level there
        // is no next one, so both show the current number.
        const int shown = LocalInformation::playerLevel + (_isNextLevel && !IsLastLevel() ? 2 : 1);
        node().Require<engine::Label>().SetParameter("$", shown);
    }

    engine::Routine Flip() {
        // The number changes at 90 degrees, when the label is edge-on and the swap cannot be seen.
        // It then turns back to 0, not on to 180, which would leave the text mirrored.
        co_await Turn(0, 90).Delay(_waitTime);
        ShowLevel();
        Turn(90, 0);
    }

    engine::Tween Turn(float from, float to) {
        return engine::Tween::Between(&node(), from, to, kHalfFlipSeconds, [this](float angle) {
            node().SetLocalRotation(engine::FromEuler({0, angle, 0}));
        });
    }

    float _waitTime = 0.1f;
    /// Names the level that comes next.
    bool _isNextLevel = false;
};

ENGINE_COMPONENT(ChangeLevelProgressBar);
ENGINE_COMPONENT(LevelProgressBarController);

void LevelProgressBarController::Describe(engine::Fields& fields) {
    fields.Required("fill", _fill);
}

void LevelProgressBarController::AddScore() {
    if (!_isActive) return;
    // Decided before the fill starts, so the score that reaches the last level still plays the
    // final fill to 1, and later ones stop at the check above.
    _isActive = !IsLastLevel();
    engine::Tween::KillAllOf(*_fill);
    _fill->FillTo(_isActive ? LevelProgress() : 1, kFillSeconds).Unscaled();
}

void LevelProgressBarController::SetShown(bool shown) {
    _isActive = shown;
    if (shown) node().SetActive(true);
    // Hiding works by scaling to zero and leaves the node active. The bar comes back empty and
    // fills at the next AddScore.
    node().SetLocalScale(engine::Vec3(shown ? 1 : 0));
    engine::Tween::KillAllOf(*_fill);
    _fill->SetFillAmount(0);
}

}  // namespace nebrix
