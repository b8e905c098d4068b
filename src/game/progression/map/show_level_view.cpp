/*
 * Gives a map level its look, its stars and its press. A press runs through two components on the
 * same node: LevelButtonData hands the level id to TaskUIControllers, which stores it in
 * MapNavigationPrefs, and ShowLevelPregame then reads the stored map and level back to open the
 * popup. InitButton has to run before the first press, because it gives both components the
 * objects they call. ShowLevelStarsView draws the earned stars and the mark of a waiting reward.
 */
#include "game/progression/map/show_level_view.h"

#include "game/core/audio/audio_system.h"
#include "game/core/prefs/map_navigation_prefs.h"
#include "game/progression/map/maps_level_reward.h"
#include "game/progression/map/task_ui_controllers.h"
#include "game/progression/pre_level/next_level_info_menu.h"
#include "game/progression/store/maps_data_base.h"
#include "game/progression/store/progress_extensions.h"

namespace nebrix {

/// Hidden until the level can be reached.
class ShowLevelStarsView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Required("stars", _stars);
        fields.Required("warning", _warning);
    }

    // Lights the first `count` stars: with three stars and a count of 2, the tests 0 < 2, 1 < 2
    // and 2 < 2 leave the last one off. A count of 0 still shows the node, with every star off.
    void ShowStars(int count) {
        node().SetActive(true);
        for (int i = 0; const auto& star : _stars) star->SetActive(i++ < count);
    }

    void UpdateWarningState(int mapId, int levelId, int count) {
        // With no earned stars or no star nodes, the mark goes off without a look at the map data.
        _warning->SetActive(count > 0 && !_stars.empty() &&
                            LevelDataExtension::AlarmReward(MapsDataBase::GetMap(mapId).GetLevel(levelId)));
    }

private:
    std::vector<engine::Ref<engine::Node>> _stars;
    engine::Ref<engine::Node> _warning;
};
ENGINE_COMPONENT(ShowLevelStarsView);

namespace {

// A level's press is `[Use, DoOpenPregame]`: the first stores the choice, and the second opens what is stored.

class LevelButtonData final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Operation("Use", this, &LevelButtonData::Use); }

    void Init(TaskUIControllers& controller, int levelId) {
        _controller = controller;
        _id = levelId;
    }
    void Use() { _controller->SetPregameLevel(_id); }

private:
    engine::Ref<TaskUIControllers> _controller;
    int _id = 0;
};
ENGINE_COMPONENT(LevelButtonData);

class ShowLevelPregame final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Operation("DoOpenPregame", this, &ShowLevelPregame::DoOpenPregame);
    }

    void Init(NextLevelInfoMenu& popup) { _pregameForm = popup; }

    void DoOpenPregame() {
        // Use has already cleared this flag through SetPregameLevel, so a press in the stated
        // order passes. It stops the popup when the location has been marked closed since.
        if (MapNavigationPrefs::LoadIsClosedMap()) return;
        AudioSystem::Play(AudioSystem::ui().moveInfoBack);
        _pregameForm->OpenMenuWithStoryLevel(MapNavigationPrefs::LoadSelectedPlayerMap(),
                                             MapNavigationPrefs::LoadSelectedPlayerLevel(), false);
    }

private:
    engine::Ref<NextLevelInfoMenu> _pregameForm;
};
ENGINE_COMPONENT(ShowLevelPregame);

}  // namespace

// Adds the names to the owner's own fields, so ShowLevelView and TutorialLevelButton both take
// their looks from data under the same three names.
void LevelLooks::Describe(engine::Fields& fields) {
    fields.Required("inactiveState", inactiveState);
    fields.Required("passedState", passedState);
    fields.Required("activeState", activeState);
}

void LevelLooks::Show(LevelViewState state) const {
    inactiveState->SetActive(state == LevelViewState::Inactive);
    passedState->SetActive(state == LevelViewState::Passed);
    activeState->SetActive(state == LevelViewState::Active);
}

ENGINE_COMPONENT(ShowLevelView);

void ShowLevelView::Describe(engine::Fields& fields) {
    _looks.Describe(fields);
    fields.Required("stars", _stars);
    fields.Required("reward", reward);
}

void ShowLevelView::InitButton(TaskUIControllers& controller, int levelId, NextLevelInfoMenu& popup) {
    node().Require<LevelButtonData>().Init(controller, levelId);
    node().Require<ShowLevelPregame>().Init(popup);
}

void ShowLevelView::UpdateStars(int mapId, int levelId, int stars) {
    _stars->ShowStars(stars);
    UpdateWarningState(mapId, levelId, stars);
}

void ShowLevelView::UpdateWarningState(int mapId, int levelId, int stars) {
    _stars->UpdateWarningState(mapId, levelId, stars);
}

}  // namespace nebrix
