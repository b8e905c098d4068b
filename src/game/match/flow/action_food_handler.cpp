/*
 * Holds the level's swallowable objects and takes them through their setup. The constructor
 * collects them, a mode's command may then replace the list, and AwakeActor and StartActor walk
 * what remains.
 */
#include "game/match/flow/action_food_handler.h"

#include "engine/base/stable_sort.h"
#include "game/core/state/application_controller.h"
#include "game/core/state/local_information.h"
#include "game/match/food/obj_score.h"
#include "game/skins/abilities/passive_abilities.h"
#include "game/skins/skins_data_base.h"

namespace nebrix {

ActionFoodHandler::ActionFoodHandler(engine::Node& root) {
    for (ObjScore* food : root.GetAllInChildren<ObjScore>(engine::Search::IncludeInactive)) _scores.emplace_back(food);
}

void ActionFoodHandler::RunPreInitCommand(const FoodCommand& command) {
    // The command's result replaces the list, so an object it leaves out is neither woken nor
    // started here.
    _scores = command(std::move(_scores));
}

void ActionFoodHandler::AwakeActor() {
    auto* seeker = ApplicationController::skinsData().currentSkin().TryGetAbility<BoosterSeekerAbility>();
    for (const auto& food : _scores) {
        food->AwakeActor();
        // The ability is handed over after the object is woken, and skipped when the current skin
        // has none.
        if (seeker) food->SetBoosterSeekerAbility(*seeker);
    }
}

void ActionFoodHandler::StartActor() {
    for (const auto& food : _scores) food->StartActor();
    // Sorts after the last start, so whatever the starts change in the table is covered.
    SortFoodModels();
}

void ActionFoodHandler::SortFoodModels() {
    LocalInformation::foodModels.SortByLevel();
}

}  // namespace nebrix
