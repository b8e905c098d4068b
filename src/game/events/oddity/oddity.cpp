/*
 * Implements a match mode in which some small objects of a location are swapped for odd ones and
 * the player has to eat enough of them. The parameters supply the stage data and create the
 * handler. The handler swaps objects in the food list, counts finds as food is eaten, and stores
 * the count when time runs out, so the next match continues from it. Stage progress itself lives
 * in OddityEventPrefs.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/data/codecs.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "game/core/events/game_events.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/economy/achievements/achievement_controller.h"
#include "game/economy/rewards/base_bonus.h"
#include "game/economy/rewards/bonus_extension.h"
#include "game/events/oddity/oddity_event_prefs.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_progress.h"
#include "game/match/flow/action_food_handler.h"
#include "game/match/flow/game_manager.h"
#include "game/match/flow/match_reports.h"
#include "game/match/food/food_parameter.h"
#include "game/match/food/obj_score.h"
#include "game/match/holes/player_control.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/services/analytics/base_analytics_controller.h"
#include "game/world/props/path_movement.h"

namespace nebrix {
namespace {

/// Marks an object as odd.
class OddItem final : public FoodParameter {
public:
    void Describe(engine::Fields& fields) override { fields.Optional("scoreAmount", scoreAmount).Range(1); }

    /// How many finds it counts for.
    int scoreAmount = 1;
};

/// Turns some of a location's small standing objects into odd ones: the same ones in every match of a stage.
struct SwappingItem {
    void Describe(engine::Fields& fields) {
        fields.Required("replaceObjects", replaceObjects);
        fields.Required("count", count).Range(1);
    }

    // Works on pointers to the list's own slots, so a replacement lands in the same position. The
    // list must not grow or shrink while they are held.
    void Apply(FoodList& food, int seed) const {
        std::vector<engine::Ref<ObjScore>*> placeholders;
        for (auto& object : food) {
            if (IsPlaceholder(*object)) placeholders.push_back(&object);
        }
        // The seed fixes the order, but only for the same candidates in the same sequence. A
        // change to the location's objects or to the size limits changes the choice.
        engine::Random(static_cast<uint64_t>(seed)).Shuffle(placeholders);

        std::vector<engine::Vec3> taken;
        for (engine::Ref<ObjScore>* object : placeholders) {
            const engine::Vec3 place = (*object)->node().position();
            // Distance is measured in all three axes to every place taken so far. A candidate 10
            // units from one is passed over, while one at exactly 18 is accepted.
            if (std::ranges::any_of(taken, [place](engine::Vec3 it) { return glm::distance(it, place) < kSpacing; }))
                continue;
            *object = Replace((*object)->node());
            taken.push_back(place);
            // When the candidates run out first, fewer than `count` objects are swapped.
            if (std::ssize(taken) == count) return;
        }
    }

    engine::Template<ObjScore> replaceObjects;
    int count = 0;

private:
    /// Keeps them from gathering where small things stand in rows.
    static constexpr float kSpacing = 18;
    /// The footprint that leaves an odd object room.
    static constexpr float kNarrowest = 1;
    static constexpr float kWidest = 4.5f;

    // Judges the larger horizontal side and ignores height. A 2 by 5 by 1 collider at scale 2 has
    // a width of 4 and fits; at scale 3 it has 6 and is rejected. Objects with children or a
    // PathMovement count as alive and stay. Every object in the list needs a BoxCollider.
    static bool IsPlaceholder(const ObjScore& food) {
        const engine::Node& thing = food.node();
        const engine::Vec3 size = thing.Require<engine::BoxCollider>().size() * thing.localScale();
        const float width = std::max(size.x, size.z);
        const bool isAlive = thing.childCount() > 0 || thing.Get<PathMovement>();
        return thing.activeSelf() && !isAlive && !food.thisType.IsUnique() && width >= kNarrowest && width <= kWidest;
    }

    ObjScore& Replace(engine::Node& old) const {
        old.SetActive(false);
        old.Destroy();
        // Parent, position and rotation carry over, but the old scale is not passed on.
        return replaceObjects.Instantiate(*old.parent(), old.position(), old.rotation());
    }
};

struct OddityStageData : EventStageData {
    void Describe(engine::Fields& fields) {
        EventStageData::Describe(fields);
        fields.Required("swap", swap);
    }

    SwappingItem swap;
};

/// The oddity hunt: find what does not belong on the location, over as many matches as it takes.
class OddityGameModeParameters final : public WithStages<StageEventParameters, OddityStageData> {
public:
    void Describe(engine::Fields& fields) override {
        WithStages::Describe(fields);
        fields.Required("roundTime", roundTime).Range(1);
    }

    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    StageProgress& progress() const override {
        // One instance, created on first use, serves all parameter objects.
        static OddityEventPrefs prefs;
        return prefs;
    }

    int GetRewardCount(int stageIndex) const override {
        // The stage's reward must implement IHaveAmount, as the reference cast throws otherwise.
        const int base = dynamic_cast<const IHaveAmount&>(*stage(stageIndex).reward).amount();
        return BonusExtension::GetNewBonusValue(base, BonusExtension::AdditionalSkinsOpened());
    }

    /// In seconds.
    int roundTime = 0;
};

/// The clock and a cleared location end the match with "Winner" too; only the goal wins the stage.
class OddityGameModeHandler final : public StageEventHandler, public IFoodPreInitCommand {
public:
    // Finds from earlier matches are loaded here, so the stage goal spans several matches.
    explicit OddityGameModeHandler(const OddityGameModeParameters& parameters)
        : StageEventHandler(parameters, OddityEventPrefs::LoadProgress()), _parameters(parameters) {}

    bool IsWanted(const ObjScore& food) const override { return food.TryGetParameter<OddItem>() != nullptr; }

    FoodList FoodPreInitCommand(FoodList food) override {
        // The stage index picks the swap settings and also serves as the shuffle seed.
        _parameters.stage(stageIndex()).swap.Apply(food, stageIndex());
        return food;
    }

    void InitMainObjects(GameManager& manager) override {
        CreateSoloDisplays(manager, _parameters.roundTime);
        StageEventHandler::InitMainObjects(manager);
    }

    void OnEatFoodMath(ObjScore& food) override {
        const OddItem* odd = food.TryGetParameter<OddItem>();
        food.DisableObject();
        if (odd) AddProgress(odd->scoreAmount);
        // Compared with >= because a find can count for more than one: with 9 of 10 found, an
        // object worth 3 steps over the goal.
        if (result().progress >= goal()) OnWin();
    }

    void OnPlayerScoreAddReaction(PlayerControl& player) override {
        player.AddPercent();
        if (IsCleared()) Messenger::Broadcast(GameEvents::Winner);
    }

    void OnTimerEnd(GameManager& manager) override {
        // Stored before the match is ended, so the handler of the next match starts from this
        // count.
        OddityEventPrefs::SaveProgress(result().progress);
        WinOnTime(manager);
    }

    void OnStopGameReaction(GameManager& manager) override {
        const bool isWon = result().isWon;
        // Zero previous progress means that no finds were carried into this match.
        if (isWon && result().previousProgress == 0) AchievementController::OnCompleteOddityStageOneTry();
        StageEventHandler::OnStopGameReaction(manager);
        BaseAnalyticsController::SendCustom("OddityEvent", {{"OddityLevelStatus", StageTag(isWon ? "Win" : "Lose")}});
        BaseAnalyticsController::SendCustom("OddityEvent",
                                            {{StageTag("Progress"), isWon ? 100 : 100 * result().progress / goal()}});
    }

    EventData GetOnStopGameAnalyticsData() const override {
        return {{ActionAnalytics::PERCENT, LocalInformation::percent}};
    }

private:
    // Held by reference, so the parameters must outlive the handler.
    const OddityGameModeParameters& _parameters;
};

// Defined down here because make_shared needs the complete handler class.
std::shared_ptr<BaseGameModeHandler> OddityGameModeParameters::GetModeHandler() const {
    return std::make_shared<OddityGameModeHandler>(*this);
}

}  // namespace

ENGINE_RECORD(OddItem);
ENGINE_RECORD(OddityGameModeParameters);

}  // namespace nebrix
