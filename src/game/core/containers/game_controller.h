#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/data/record.h"
#include "game/core/containers/pregame_parameters.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

class BaseGameModeHandler;
class BaseGameModeParameters;
class PrefabsContainer;
class SoundsContainer;
enum class Locations : uint8_t;

/// What a match on one location needs, and the mode that is applied to it. Tables go by the level of a hole or object.
class GameController final : public engine::Record, public engine::Object {
public:
    static GameController& LoadTutorialControllerFromResources();

    void Describe(engine::Fields& fields) override;

    /// Each selects the mode's parameters and creates a new handler, while the old match may still be running:
    /// whatever can call back into a handler holds a share of it. They throw for a code of another family;
    /// a mode that this location has no parameters for leaves both empty.
    void ApplyStoryMode(GameModeTypes mode);
    void ApplyTutorialMode(GameModeTypes mode);
    void ApplyEventMode(GameModeTypes mode);
    void ApplyVIPMode(GameModeTypes mode);

    /// All locations share these.
    const SoundsContainer& soundsContainer() const;
    const PrefabsContainer& prefabsContainer() const;

    Locations location{};
    /// In degrees.
    std::vector<float> fieldOfViewLandscape;
    std::vector<float> fieldOfViewPortrait;
    float playerStartSpeed = 10;
    /// Multiply the size of every level above 0, and the speed at each level-up.
    float holeSizeUpKoef = 1;
    float holeSpeedUpKoef = 1;
    std::vector<int> scoreEatFood;
    std::vector<int> scoreEatEnemy;
    /// The score at which each level ends; its length is the number of levels.
    std::vector<int> scoreInLevel;
    /// Ascending: a hole's size at each level, and the size limits that give an object its level.
    std::vector<float> levelsLimits;
    PregameParameters pregameParameters;

    /// The applied mode; not design data.
    const BaseGameModeParameters* modeParameters = nullptr;
    std::shared_ptr<BaseGameModeHandler> modeHandler;

private:
    using Parameters = std::shared_ptr<BaseGameModeParameters>;

    const BaseGameModeParameters* FindStoryParameters(GameModeTypes mode) const;
    void Apply(const BaseGameModeParameters* parameters);

    Parameters _classic;
    Parameters _deathMatch;
    Parameters _battleRoyale;
    Parameters _elimination;
    Parameters _solo;
    Parameters _unlimited;
    Parameters _boss;
    Parameters _pvpUnlimited;
};

}  // namespace nebrix
