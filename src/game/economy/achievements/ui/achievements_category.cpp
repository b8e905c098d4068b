/*
 * Shows one group of achievements as a grid of reused cards and slides them sideways when another
 * group is chosen. A group button leads to ShowGroup, which starts ChangePage; that lays the cards
 * out, switches the grid off, runs one SlideCard for each of the leading cards and ends in
 * ShowGroupWithoutAnimation. The latter is also the way back to a settled page, so it undoes all
 * that a change sets up. _currentGroupId keeps the old group until then.
 */
#include "game/economy/achievements/ui/achievements_category.h"

#include "engine/base/stable_sort.h"
#include "engine/data/asset.h"
#include "engine/tween/motions.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout/grid_layout.h"
#include "game/core/animation/curves_presets.h"
#include "game/core/animation/do_animation.h"
#include "game/core/controls/base_button_listener.h"
#include "game/core/prefs/extentions.h"
#include "game/core/scenes/camera_link.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/achievements/achievement_progress.h"
#include "game/economy/achievements/ui/achievement_ui.h"

namespace nebrix {
namespace {

/// The cards beyond these lie outside the window, and change without moving.
constexpr size_t kSlidingCards = 5;

struct AchievementsAnimationParameters final : engine::Record {
    CurveDropDown slideOut;
    CurveDropDown slideIn;
    float slideOutDuration = 0;
    float slideInDuration = 0;
    // The pause between the starts of neighbouring cards: at 0.1 the fifth card sets off 0.4
    // seconds after the first.
    float slidesDelay = 0;

    void Describe(engine::Fields& fields) override {
        fields.Required("slideOut", slideOut);
        fields.Required("slideIn", slideIn);
        fields.Required("slideOutDuration", slideOutDuration).Range(0);
        fields.Required("slideInDuration", slideInDuration).Range(0);
        fields.Required("slidesDelay", slidesDelay).Range(0);
    }
};
ENGINE_RECORD(AchievementsAnimationParameters);

const AchievementsAnimationParameters& Slides() {
    return engine::LoadAsset<AchievementsAnimationParameters>("Animations/AchievementsAnimationParameters");
}

void PlayThroughCamera(const engine::AudioClip& clip) {
    if (CameraLink* camera = CameraUtility::TryGetMainCamera()) Extentions::PlaySound(&camera->node(), clip);
}

engine::Vec3 WithX(engine::Vec3 position, float x) {
    return {x, position.y, position.z};
}

}  // namespace

class AchievementGroupButton final : public BaseButtonListener {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("groupId", _groupId).Range(0);
        fields.Required("active", _active);
    }

    void MarkIf(int shownGroupId) { _active->SetActive(_groupId == shownGroupId); }

private:
    // The button must lie somewhere beneath the category's node, as the result of the search is
    // used unchecked.
    void OnClick() override { node().GetInParents<AchievementsCategory>()->ShowGroup(_groupId); }

    int _groupId = 0;
    engine::Ref<engine::Node> _active;
};

ENGINE_COMPONENT(AchievementGroupButton);
ENGINE_COMPONENT(AchievementsCategory);

void AchievementsCategory::Describe(engine::Fields& fields) {
    fields.Required("card", _card);
    fields.Required("achievementsHolder", _achievementsHolder);
    fields.Required("groupButtons", _groupButtons);
    fields.Required("achievementsCategoriesAnimation", _achievementsCategoriesAnimation);
    fields.Required("leftTarget", _leftTarget);
    fields.Required("rightTarget", _rightTarget);
    fields.Required("rayCastBlock", _rayCastBlock);
    fields.Optional("bounceAchievementsDelay", _bounceAchievementsDelay).Range(0);
    fields.Optional("isPlayEverySlide", _isPlayEverySlide);
}

void AchievementsCategory::Show() {
    node().SetActive(true);
    StartRoutine(BounceCards());
    _achievementsCategoriesAnimation->Kill(true);
    _achievementsCategoriesAnimation->Play();
}

// The current group changes only when a page change ends, so hiding halfway through one returns
// the page to the group it was leaving.
void AchievementsCategory::Hide() {
    node().SetActive(false);
    // The back key can cut a page change short.
    ShowGroupWithoutAnimation(_currentGroupId);
}

void AchievementsCategory::ShowGroup(int groupId) {
    if (groupId != _currentGroupId) StartRoutine(ChangePage(groupId));
}

void AchievementsCategory::ShowGroupWithoutAnimation(int groupId) {
    _currentGroupId = groupId;
    MarkGroupButton(groupId);
    _rayCastBlock->SetActive(false);
    // Running tweens must end before the grid takes the cards back, or both would set their
    // positions.
    for (const engine::Ref<AchievementUI>& card : _achievements) engine::Tween::KillAllOf(card->node());
    _achievementsHolder->SetEnabled(true);
    SetAchievements();
}

AchievementsCategory::Page AchievementsCategory::SortedPage(int groupId) {
    Page page;
    for (AchievementProgress& progress : AchievementController::GetProgresses(groupId)) page.push_back(&progress);
    // Being stable, the sort leaves achievements of equal weight in the order in which the
    // controller lists them.
    engine::StableSortBy(page, [](const AchievementProgress* progress) { return progress->SortWeight(); });
    return page;
}

void AchievementsCategory::SetAchievements() {
    const Page page = SortedPage(_currentGroupId);
    SpawnCards(page.size());
    for (size_t i = 0; i < _achievements.size(); ++i) {
        _achievements[i]->SetVisible(i < page.size());
        if (i < page.size()) _achievements[i]->SetAchievement(*page[i]);
    }
}

// Cards are added but never removed. After a group of 8, one of 3 reuses the first three and
// SetAchievements hides the other five.
void AchievementsCategory::SpawnCards(size_t count) {
    while (_achievements.size() < count) {
        AchievementUI& card = _card.Instantiate(_achievementsHolder->node());
        // A claim changes the sort weights, so the whole page is sorted and filled again, not just
        // the claimed card.
        card.onClaimed.Connect(this, &AchievementsCategory::SetAchievements);
        _achievements.emplace_back(card);
    }
}

void AchievementsCategory::MarkGroupButton(int groupId) {
    for (const engine::Ref<AchievementGroupButton>& button : _groupButtons) button->MarkIf(groupId);
}

// The cards punch one after another: at the default delay of 0.1 the fourth starts 0.3 seconds
// after the first.
engine::Routine AchievementsCategory::BounceCards() {
    for (size_t i = 0; i < _achievements.size(); ++i) {
        _achievements[i]->PunchAnimation();
        co_await engine::RealSeconds(_bounceAchievementsDelay);
    }
}

engine::Routine AchievementsCategory::ChangePage(int groupId) {
    // This still counts the old group, because _currentGroupId moves on only at the end.
    const size_t oldCount = AchievementController::GetProgresses(_currentGroupId).size();
    const Page page = SortedPage(groupId);
    MarkGroupButton(groupId);
    // A second choice during the slides would pass ShowGroup's check, which still compares with
    // the old group. This node stays active until ShowGroupWithoutAnimation switches it off.
    _rayCastBlock->SetActive(true);

    // Every card gets its place in the grid before the grid lets go of them.
    SpawnCards(page.size());
    for (size_t i = 0; i < page.size(); ++i) _achievements[i]->SetVisible(true);
    engine::Interface::UpdateLayout();
    _achievementsHolder->node().GetInParents<engine::ScrollView>()->SetNormalizedPosition({0, 1});
    // An enabled grid could pull the sliding cards back to their cells.
    _achievementsHolder->SetEnabled(false);
    // Going from 3 achievements to 5, cards 3 and 4 were shown just to get their places. They are
    // hidden again until they slide in.
    for (size_t i = oldCount; i < page.size(); ++i) _achievements[i]->SetVisible(false);

    std::vector<engine::RoutineHandle> slides;
    // The larger count covers both pages. From 7 achievements to 3, cards 0 to 2 slide out and
    // back in with new contents, cards 3 and 4 only slide out, and 5 and 6 wait for the final
    // refresh.
    for (size_t i = 0; i < std::max(oldCount, page.size()); ++i) {
        AchievementProgress* next = i < page.size() ? page[i] : nullptr;
        if (i < kSlidingCards) {
            // From group 1 to group 2 the old cards leave to the left and the new ones enter from
            // the right; going back mirrors this.
            slides.push_back(StartRoutine(SlideCard(i, next, groupId > _currentGroupId)));
            co_await engine::RealSeconds(Slides().slidesDelay);
        } else if (next) {
            _achievements[i]->SetAchievement(*next);
        }
    }
    // The final call enables the grid and kills tweens, so it has to wait for the last slide.
    co_await engine::All(slides);
    ShowGroupWithoutAnimation(groupId);
}

engine::Routine AchievementsCategory::SlideCard(size_t index, AchievementProgress* next, bool towardsLeft) {
    const engine::Ref<AchievementUI> card = _achievements[index];
    // Read before the first move, since the card must come back to this very place.
    const engine::Vec3 home = card->node().position();
    const engine::Vec3 exit = WithX(home, (towardsLeft ? _leftTarget : _rightTarget)->position().x);
    const engine::Vec3 entry = WithX(home, (towardsLeft ? _rightTarget : _leftTarget)->position().x);
    const bool sounds = _isPlayEverySlide || index == 0;

    if (sounds && card->node().activeSelf()) PlayThroughCamera(AchievementController::getBase().slideSoundOut);
    // A hidden card makes this move too, without a sound, so that its entry keeps step with its
    // neighbours.
    co_await MoveTo(card->node(), exit, Slides().slideOutDuration).Ease(Slides().slideOut.curve).Unscaled();
    card->SetVisible(next != nullptr);
    if (!next) co_return;

    card->SetAchievement(*next);
    // The card jumps to the opposite side between its two slides, already carrying its new
    // contents.
    card->node().SetPosition(entry);
    if (sounds) PlayThroughCamera(AchievementController::getBase().slideSoundIn);
    co_await MoveTo(card->node(), home, Slides().slideInDuration).Ease(Slides().slideIn.curve).Unscaled();
}

}  // namespace nebrix
