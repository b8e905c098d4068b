/*
 * Declares the card that shows an achievement's next unclaimed stage and tells its owner about a
 * claim.
 */
#pragma once

#include "engine/base/signal.h"
#include "engine/ui/sprite.h"
#include "game/economy/achievements/ui/goal_row.h"

namespace nebrix {

class AchievementProgress;
class BaseAnimation;

/// One achievement's card.
class AchievementUI final : public GoalRow {
public:
    // Emitted once a reward has been taken; a listener may call SetAchievement from it.
    engine::Signal<> onClaimed;

    void Describe(engine::Fields& fields) override;

    void SetAchievement(AchievementProgress& progress);
    void SetVisible(bool visible) { node().SetActive(visible); }
    void PunchAnimation();

private:
    void UpdateVisual();
    void UpdateStar();
    void TryClaim() override;

    engine::Ref<engine::Image> _icon;
    engine::Sprite _noStarSprite;
    engine::Ref<engine::Label> _lvlText;
    engine::Ref<BaseAnimation> _punchAnimation;
    // Not owned, and null until SetAchievement, which must come before a redraw or a claim.
    AchievementProgress* _progress = nullptr;
};

}  // namespace nebrix
