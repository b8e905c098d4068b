/*
 * Turns the loaded catalogue of achievements into the form that the game reads. An achievement
 * first expands its map of goals to rewards into a list of stages; the catalogue then gives the
 * stages their stars and the achievements their indices. That second step walks the finished stage
 * lists, so an achievement's AfterLoad has to run before the catalogue's.
 */
#include "game/economy/achievements/achievements_base.h"

namespace nebrix {

ENGINE_RECORD(AchievementsBase);

void AchievementData::Describe(engine::Fields& fields) {
    fields.Required("kind", kind);
    fields.Optional("booster", booster);
    fields.Optional("dayId", dayId);
    fields.Optional("time", time);
    fields.Optional("location", location);
    fields.Optional("skin", skin);
    fields.Required("icon", icon);
    fields.Required("term", descriptionTerm);
    fields.Optional("isShowOverProgress", isShowOverProgress);
    fields.Optional("onlineId", _onlineId);
    fields.Required("stages", _rewardByGoal);
}

void AchievementData::AfterLoad() {
    if (_rewardByGoal.empty()) throw std::invalid_argument("an achievement needs a stage");
    for (const auto& [goal, reward] : _rewardByGoal) {
        // Goals 10 and 25 pass, as 10 > 0 and 25 > 10; a first goal of 0 is refused.
        if (goal <= (stages.empty() ? 0 : stages.back().goal))
            throw std::invalid_argument("the goals must rise from 1");
        stages.push_back(
            {.goal = goal, .reward = reward, .GPGSId = _onlineId.empty() ? "" : fmt::format("{}_{}", _onlineId, goal)});
    }
}

void AchievementsGroup::Describe(engine::Fields& fields) {
    fields.Required("name", name);
    fields.Required("achievements", achievements);
}

void AchievementsBase::Describe(engine::Fields& fields) {
    fields.Required("achievementGroups", achievementGroups);
    fields.Required("stars", _stars);
    fields.Required("slideSoundIn", slideSoundIn);
    fields.Required("slideSoundOut", slideSoundOut);
}

void AchievementsBase::AfterLoad() {
    for (int groupId = 0; AchievementsGroup & group : achievementGroups) {
        for (int achievementId = 0; AchievementData & achievement : group.achievements) {
            // This keeps the index into _stars below within its bounds.
            if (achievement.stages.size() > _stars.size())
                throw std::invalid_argument("there are more stages than stars");
            for (size_t i = 0; i < achievement.stages.size(); ++i) achievement.stages[i].star = _stars[i];
            // Both indices are positions in the lists, so moving an entry would tie stored
            // progress to a different achievement.
            achievement.groupId = groupId;
            achievement.achievementId = achievementId++;
        }
        ++groupId;
    }
}

}  // namespace nebrix
