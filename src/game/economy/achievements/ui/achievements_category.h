#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace engine {
class GridLayout;
}

namespace nebrix {

class AchievementGroupButton;
class AchievementProgress;
class AchievementUI;
class DoAnimation;

/// The page of the goals popup with one group of achievements, whose cards slide when another group is chosen.
class AchievementsCategory final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show();
    void Hide();
    void ShowGroup(int groupId);
    void ShowGroupWithoutAnimation(int groupId);

private:
    /// In the order of the cards.
    using Page = std::vector<AchievementProgress*>;
    static Page SortedPage(int groupId);

    void SetAchievements();
    void SpawnCards(size_t count);
    void MarkGroupButton(int groupId);
    engine::Routine BounceCards();
    engine::Routine ChangePage(int groupId);
    engine::Routine SlideCard(size_t index, AchievementProgress* next, bool towardsLeft);

    engine::Template<AchievementUI> _card;
    engine::Ref<engine::GridLayout> _achievementsHolder;
    std::vector<engine::Ref<AchievementGroupButton>> _groupButtons;
    engine::Ref<DoAnimation> _achievementsCategoriesAnimation;
    engine::Ref<engine::Node> _leftTarget;
    engine::Ref<engine::Node> _rightTarget;
    engine::Ref<engine::Node> _rayCastBlock;
    float _bounceAchievementsDelay = 0.1f;
    /// Every sliding card plays its sound, not only the first.
    bool _isPlayEverySlide = false;

    int _currentGroupId = 0;
    std::vector<engine::Ref<AchievementUI>> _achievements;
};

}  // namespace nebrix
