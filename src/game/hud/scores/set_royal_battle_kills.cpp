/*
 * Keeps one number on the node's label, and `eventName` decides which: the player's kills or the
 * opponents left. Either kind listens for its own event and ends in UpdateText. The kills are also
 * written once at the start, while the opponents are counted again every two seconds.
 */
#include "engine/ui/label.h"
#include "game/core/events/messenger.h"
#include "game/core/state/local_information.h"
#include "game/progression/tasks/task_conditions.h"

namespace nebrix {

/// A counter of the battle royale: the player's kills, or the opponents left. The label's term is its caption.
class SetRoyalBattleKills final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("eventName", _eventName); }

private:
    static int HolesCount() { return static_cast<int>(LocalInformation::enemiesKills.size()); }

    bool CountsEnemies() const { return _eventName == GameEvents::ChangeRoyalBattleEnemiesText.name; }

    // Refusing unknown names at loading lets OnStart take whatever is not the enemies' event for
    // the kills' one.
    void AfterLoad() override {
        if (!CountsEnemies() && _eventName != GameEvents::ChangeRoyalBattleKillsText.name) {
            throw std::invalid_argument("no such counter: " + _eventName);
        }
    }

    void OnStart() override {
        if (CountsEnemies()) {
            Messenger::AddListener(GameEvents::ChangeRoyalBattleEnemiesText, this, &SetRoyalBattleKills::UpdateText);
            StartRoutine(FollowEnemies());
        } else {
            Messenger::AddListener(GameEvents::ChangeRoyalBattleKillsText, this, &SetRoyalBattleKills::UpdateText);
            // The listener hears only later changes, so the present count is written here.
            UpdateText(TaskConditions::Kills());
        }
    }

    engine::Routine FollowEnemies() {
        while (true) {
            // One entry is left out of the count: 8 entries in the list show 7.
            UpdateText(HolesCount() - 1);
            co_await engine::Seconds(2);
        }
    }

    void UpdateText(int scores) { node().Require<engine::Label>().SetParameter("$", scores); }

    std::string _eventName;
};

ENGINE_COMPONENT(SetRoyalBattleKills);

}  // namespace nebrix
