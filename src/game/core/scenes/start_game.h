#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

class GameController;

/// The scene router: every change of scene and every start of a level goes through it, behind the loading screen.
/// Code calls the static operations; as a component it lets a scene's buttons do so: `onClick: LoadMap`.
class StartGame final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// With the build index, after each load and before each reset in place.
    static engine::Signal<int>& onSceneLoaded();
    /// From a request until its scene is announced.
    static bool IsLoading();

    // Menus. A `routine` runs to its end behind the loading screen, before the load.
    static void LoadStart(engine::Routine routine = {});
    static void ReloadStart();
    static void LoadMap();
    /// The map, with another location selected.
    static void ChangeActiveMap(int newMapId);
    static void LoadDzenMenu();
    static void LoadRoulette();
    static void LoadComics();

    // From a match to the map.
    static void UnloadLocation();
    /// With the location that was selected meanwhile.
    static void NextLocation();
    static void UnloadEventMode();

    // A new player's way in.
    static void LoadFirstComics(engine::Routine routine, std::function<void()> onComplete = {});
    static void LoadFirstGameAndStart(engine::Routine routine = {});
    static void UnloadComicsAndActivateLocation();
    /// The tutorial's first level while that is still to be played, otherwise the map.
    static void LoadFirstScene();
    static int GetFirstSceneId();

    // Levels. The `WithAuto` forms play on autopilot, for a rewarded advertisement instead of energy.
    /// The selected level if "LastPlay" says so, else the last played one. Without energy, opens the energy panel.
    static void PlayMatch();
    static void PlayMatchWithAuto();
    /// The same on the scene that is loaded, which resets in place.
    static void NextMatch();
    static void NextMatchWithAuto();
    /// Before another match on the same location: takes in the refunds that waited for the match's end, and leaves
    /// for the map if one closed the location played. Whether it left.
    static bool LeaveLocationTakenBack();
    static void NextTutorialMatch();
    /// Shows no advertisement.
    static void NextTutorialMatchWithAuto();
    /// Free play on the selected map. The caller has chosen the location's design data and applied the mode.
    static void PlayDzen();
    static void PlayDzenWithAuto();

    static void StartTutorialMode(GameController& location, GameModeTypes mode, int scene);
    static void StartEventMode(GameController& location, GameModeTypes mode, int scene);
    static void StartVIPMode(GameController& location, GameModeTypes mode, int scene);

private:
    template <void (*Operation)()>
    void Call() {
        Operation();
    }
    template <void (*Operation)()>
    void Offer(engine::Fields& fields, std::initializer_list<std::string_view> names);
};

}  // namespace nebrix
