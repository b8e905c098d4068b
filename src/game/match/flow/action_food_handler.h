#pragma once

#include <functional>
#include <vector>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace nebrix {

class ObjScore;

using FoodList = std::vector<engine::Ref<ObjScore>>;
using FoodCommand = std::function<FoodList(FoodList)>;

/// A mode that rewrites the level's objects before any of them is woken.
class IFoodPreInitCommand {
public:
    virtual ~IFoodPreInitCommand() = default;

    /// Returns the objects to play with.
    virtual FoodList FoodPreInitCommand(FoodList food) = 0;
};

/// Wakes and starts the level's swallowable objects.
class ActionFoodHandler {
public:
    ActionFoodHandler() = default;
    /// Takes all objects under `root`, inactive ones too, in the order of the tree.
    explicit ActionFoodHandler(engine::Node& root);

    void RunPreInitCommand(const FoodCommand& command);
    void AwakeActor();
    void StartActor();

    /// Puts LocalInformation::foodModels in ascending order of level.
    static void SortFoodModels();

private:
    FoodList _scores;
};

}  // namespace nebrix
