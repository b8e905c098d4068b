/*
 * Defines the collecting event: its stage data, its parameters and the handler that runs its
 * match. The parameters create the handler, which looks up the current stage for every object
 * eaten and adds progress if the object fits. When that progress completes the stage, the win
 * follows after a delay. Progress is kept in one prefs object shared by everything that asks the
 * parameters for it.
 */
#include <memory>

#include "engine/data/codecs.h"
#include "game/events/stages/stage_event_handler.h"
#include "game/events/stages/stage_event_parameters.h"
#include "game/events/stages/stage_progress.h"
#include "game/match/flow/game_manager.h"
#include "game/match/food/obj_score.h"
#include "game/match/modes/base_game_mode_handler.h"
#include "game/match/modes/game_mode_extension.h"
#include "game/progression/object_type.h"

namespace nebrix {
namespace {

struct CollectingObjectsStageData : EventStageData {
    void Describe(engine::Fields& fields) {
        EventStageData::Describe(fields);
        fields.Required("foodType", foodType);
    }

    /// What `foodType` leaves unset fits anything.
    bool IsFoodFits(const ObjectType& type) const {
        // Generic because type, colour and group are separate enumerations, each with its own
        // None. If only the colour is set, objects of that colour fit whatever their type and
        // group, and if several are set, all must match.
        const auto fits = []<class Kind>(Kind wanted, Kind found) { return wanted == Kind::None || wanted == found; };
        return fits(foodType.baseType, type.baseType) && fits(foodType.baseColor, type.baseColor) &&
               fits(foodType.baseGroup, type.baseGroup);
    }

    ObjectType foodType;
};

/// Collecting: so many objects of one kind in one match, which has no clock.
class CollectingObjectsGameModeParameters final
    : public WithStages<CountedStagesParameters, CollectingObjectsStageData> {
public:
    std::shared_ptr<BaseGameModeHandler> GetModeHandler() const override;

    StageProgress& progress() const override {
        // Static, so every call returns the same object. The strings are the keys of the saved
        // values, and renaming one would lose the progress stored under it.
        static CountedStagesPrefs prefs({
            .eventNumber = "COLLECTING_OBJECTS_COLLECTING_OBJECTS_EVENT_NUMBER",
            .stagesDoneCount = "COLLECTING_OBJECTS_STAGES_DONE_COUNT",
            .isClaimedStageReward = "COLLECTING_OBJECTS_IS_CLAIMED_STAGE_REWARD",
            .claimedRewardsCount = "COLLECTING_OBJECTS_CLAIMED_REWARDS_COUNT",
            .isClaimedGift = "COLLECTING_OBJECTS_IS_CLAIMED_GIFT",
        });
        return prefs;
    }
};

class CollectingObjectsGameModeHandler final : public StageEventHandler {
public:
    // Keeps a reference, so the parameters must outlive the handler.
    explicit CollectingObjectsGameModeHandler(const CollectingObjectsGameModeParameters& parameters)
        : StageEventHandler(parameters), _parameters(parameters) {}

    // Reads the stage index at each call and does not cache the stage, so the answer follows the
    // index when it changes.
    bool IsWanted(const ObjScore& food) const override {
        return _parameters.stage(stageIndex()).IsFoodFits(food.thisType);
    }

    void OnEatFoodMath(ObjScore& food) override {
        // The order of the operands matters: AddProgress counts the object, so it may run only for
        // one that is wanted.
        if (IsWanted(food) && AddProgress()) EndAfterDelay(&CollectingObjectsGameModeHandler::OnWin);
        // Unwanted objects come back too, whether or not the stage has just been completed.
        RespawnFood(food, _parameters.timeToRespawnFood);
    }

    void OnStopGameReaction(GameManager& manager) override {
        StageEventHandler::OnStopGameReaction(manager);
        SendTimeAnalytics("CollectorEvent");
    }

private:
    ModeTerms terms() const override { return {"Modes/PreUnlimited", "Modes/PreUnlimitedDesc"}; }

    const CollectingObjectsGameModeParameters& _parameters;
};

// Defined down here because make_shared needs the complete handler class, which in turn uses the
// parameters.
std::shared_ptr<BaseGameModeHandler> CollectingObjectsGameModeParameters::GetModeHandler() const {
    return std::make_shared<CollectingObjectsGameModeHandler>(*this);
}

}  // namespace

ENGINE_RECORD(CollectingObjectsGameModeParameters);

}  // namespace nebrix
