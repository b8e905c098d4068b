/*
 * Builds the text of a task from a table that has one row for each task type. A row gives the
 * localisation term, the detail that fills its parameter and the detail added behind it.
 * ChangeTaskName finds the row by the type's number, Spell turns details into text, and TermOf
 * completes the term from the object wanted and the amount. Tutorial tasks bring their own term
 * and skip the table.
 */
#include "game/progression/tasks/task_name_connector.h"

#include "engine/ui/label.h"
#include "game/core/containers/additional_settings_container.h"
#include "game/core/state/application_controller.h"
#include "game/progression/design/global_game_data.h"
#include "game/skins/skins_data_base.h"
#include "game/ui/tutorial/tutorial_task_config.h"

namespace nebrix {
namespace {

using engine::EnumName;
using engine::Localization;

/// Something of the task that its text names.
enum class Detail { None, Target, Time, Landmark, Skin, Booster, Bot };

// The term is a view, so it must point at text that outlives the table, as the string literals do.
struct Wording {
    std::string_view term;
    /// Fills the term's "$"; follows its text.
    Detail parameter = Detail::None;
    Detail suffix = Detail::None;
};

using enum Detail;

/// In the order of TaskType.
constexpr Wording kWordings[] = {
    {"ObjectsTasks/Collect", Target},
    {"ObjectsTasks/Main/EatEnemies", Target},
    {"ObjectsTasks/Main/LocationPercent", Target},
    {"ObjectsTasks/Find_Uniq", Landmark},
    {"ObjectsTasks/Main/TakePlace", Target},
    {"ObjectsTasks/Main/GetWin"},
    {"ObjectsTasks/Main/NoBooster", None, Booster},
    {"ObjectsTasks/Main/NoBoosters"},
    {"ObjectsTasks/Main/GetMaxLevel"},
    {"ObjectsTasks/Main/DontDie"},
    {"ObjectsTasks/Main/WinNoBoosters"},
    {"ObjectsTasks/Main/WinNoBooster", None, Booster},
    {"ObjectsTasks/Main/MaxLevelNoEnemies"},
    {"ObjectsTasks/Main/MaxLevelNoBoosters"},
    {"ObjectsTasks/Main/WinWithSkin", Skin},
    {"ObjectsTasks/Main/LocationPercentNoBoosters", Target},
    {"ObjectsTasks/Main/LocationPercentNoBooster", Target, Booster},
    {"ObjectsTasks/Main/LocationPercentSkin", Target, Skin},
    {"ObjectsTasks/Main/WinRoyalPvpByPoints"},
    {"ObjectsTasks/Main/CollectByTime", Time},
    {"ObjectsTasks/Main/CollectByTimeNoBoosters", Time},
    {"ObjectsTasks/Main/CollectByTimeNoBooster", Time, Booster},
    {"ObjectsTasks/Main/CollectAllNoBoosters"},
    {"ObjectsTasks/Main/CollectAllNoBooster", None, Booster},
    {"ObjectsTasks/Main/CollectByTimeWithSkin", Time, Skin},
    {"ObjectsTasks/Main/CollectAllSkin", Skin},
    {"ObjectsTasks/Main/WinBossByPoints"},
    {"ObjectsTasks/Main/WinBossByCollecting"},
    {"ObjectsTasks/Collect_points", Target},
    {"ObjectsTasks/Daily/UseBoosters", Target},
    {"ObjectsTasks/Main/WinNoEnemies"},
    {"ObjectsTasks/Collect_objects", Target},
    {"ObjectsTasks/Main/WinAndUseBoosters", Target},
    {"ObjectsTasks/Main/WinAndEatEnemies", Target},
    {"ObjectsTasks/Main/WinAndCollectPoints", Target},
    {"ObjectsTasks/Main/WinAndCollectObjects", Target},
    {"ObjectsTasks/Main/DontEatUniq", Landmark},
    {"ObjectsTasks/Main/EatInSecond", Target},
    {"ObjectsTasks/MoreKillThanBotX", Bot},
    {"ObjectsTasks/MorePointsThanBotX", Bot},
};
// Catches a type added without a row, or the reverse. It cannot see two rows in the wrong order,
// which would give each type the other's text.
static_assert(std::size(kWordings) == static_cast<size_t>(TaskType::MorePointsThanBotX) + 1);

std::string Spell(Detail detail, const TaskGoal& task) {
    using App = ApplicationController;
    switch (detail) {
        // Empty text is a valid answer: ChangeTaskName sets the parameter even for a term that has
        // none, which clears what an earlier task left in the label.
        case None: return {};
        case Target: return std::to_string(task.toFinishScoreTask);
        case Time: return TaskNameConnector::ConvertSecondsToMinutes(task.toFinishScoreTask);
        // The enumerator's name is part of the term, so renaming one also changes the key its
        // translation must have. The same goes for boosters below.
        case Landmark: return Localization::Translate("Uniq/" + EnumName(task.typeObject.uniqueObjectType));
        case Skin: return Localization::Translate(App::skinsData().skin(task.skinDataId).GetSkinNameTerm());
        case Booster: return Localization::Translate(fmt::format("Boosters/{}Name", EnumName(task.unavailableBooster)));
        // The index has to lie inside enemiesName.
        case Bot: return App::settingsContainer().enemiesName.at(static_cast<size_t>(task.enemyNameIndex));
    }
    return {};
}

template <class Criterion>
std::string TermPiece(Criterion criterion) {
    return criterion == Criterion::None ? "" : "_" + EnumName(criterion);
}

std::string TermOf(const TaskGoal& task, const Wording& wording) {
    std::string term(wording.term);
    if (task.taskType == TaskType::AbsorbObjects) {
        const ObjectType& object = task.typeObject;
        // Group, colour and type follow in this fixed order, each only if set, and the
        // localisation keys must match it. If just a colour named Red were set, the term would end
        // in "Collect_Red".
        term += TermPiece(object.baseGroup) + TermPiece(object.baseColor) + TermPiece(object.baseType);
    }
    const std::string singular = term + "_One";
    // A target of 1 takes the "_One" form where a translation for it exists, and otherwise keeps
    // the usual term.
    return task.toFinishScoreTask == 1 && Localization::HasTerm(singular) ? singular : term;
}

}  // namespace

void TaskNameConnector::ChangeTaskName(const TaskGoal& task, engine::Label& label) {
    const auto index = static_cast<size_t>(task.taskType);
    // A type without a row leaves the label as it was.
    if (index >= std::size(kWordings)) return;
    const Wording& wording = kWordings[index];
    label.SetParameter("$", Spell(wording.parameter, task));
    // The place has to be better than the target, which reads best as "the top 3".
    if (task.taskType == TaskType::CompleteOnRating) label.SetParameter("top", task.toFinishScoreTask - 1);
    label.SetTerm(TermOf(task, wording));
    // Must come after SetTerm, because it reads the label's text back and extends it.
    if (wording.suffix != None) label.SetText(label.text() + " " + Spell(wording.suffix, task));
}

void TaskNameConnector::ChangeTutorialTaskName(const TutorialTaskConfig& task, engine::Label& label) {
    // A parameter of 0 means that the text has no number to show.
    label.SetParameter("$", task.taskParameter == 0 ? "" : std::to_string(task.taskParameter));
    label.SetTerm(task.taskTerm);
}

std::string TaskNameConnector::ConvertSecondsToMinutes(int seconds) {
    // Seconds are padded and there is no hour part: 65 gives "1:05" and 3600 gives "60:00".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string TaskNameConnector::FormatProgress(TaskType type, int current, int target) {
    const bool isHoleLevel = type == TaskType::MaximumHoleLevel ||
                             type == TaskType::MaximumHoleLevel_WithoutAbsorbingEnemies ||
                             type == TaskType::MaximumHoleLevel_WithoutBoosters;
    // The flag adds 1 to both sides. GrowToLastLevel stores levels from 0, so level 4 with a
    // target of 9 reads "5/10".
    return fmt::format("{}/{}", current + isHoleLevel, target + isHoleLevel);
}

}  // namespace nebrix
