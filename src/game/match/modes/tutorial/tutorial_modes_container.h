#pragma once

#include <string>
#include <vector>

#include "engine/base/xml.h"
#include "engine/data/record.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/match/modes/base_game_mode_parameters.h"
#include "game/match/modes/game_mode_types.h"

namespace nebrix {

class TutorialGameModeParameters;

struct TutorialLocationParameter {
    int sceneId = 0;
    /// The path of its GameController.
    std::string controller;
    engine::Sprite scenePreview;

    void Describe(engine::Fields& fields);
};

/// One level of a tutorial order.
struct TutorialModeParameter {
    GameModeTypes mode = GameModeTypes::TutorialDeathMatch;
    /// Seconds.
    int time = 0;

    engine::XmlElement ConvertToXElement() const;
};

/// The tutorial's locations and modes.
class TutorialModesContainer final : public engine::Record {
public:
    static const TutorialModesContainer& LoadFromResources();

    void Describe(engine::Fields& fields) override;

    /// Throws for an id without a location.
    const TutorialLocationParameter& GetCurrentParameters(int id) const { return _tutorialLocations.at(id); }
    /// Those of the running tutorial's location.
    const TutorialLocationParameter& GetCurrentParameters() const;
    /// Null for a code that is no tutorial mode.
    const TutorialGameModeParameters* GetMode(GameModeTypes mode) const;
    int GetModeTime(GameModeTypes mode) const;
    std::vector<TutorialModeParameter> GetDefaultModeParameters() const;
    /// The default order as XML text.
    std::string GetActualModesOrderRemoteDefault() const;

    /// The in-app defaults of two remote values.
    bool defaultIsEnableTutorial = false;
    int defaultLocationDataId = 0;
    engine::Template<> activeTaskView;
    engine::Template<> hardHintFade;

private:
    const BaseGameModeParameters* FindRules(GameModeTypes mode) const;

    std::vector<TutorialLocationParameter> _tutorialLocations;
    std::vector<GameModeTypes> _tutorialModes;
    std::unique_ptr<BaseGameModeParameters> _deathMatch, _battleRoyale, _solo, _unlimited, _boss;
};

}  // namespace nebrix
